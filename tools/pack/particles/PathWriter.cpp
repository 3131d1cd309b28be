/*
 * Turns a motion path's source into its binary record: the name, start point, repeats and ease,
 * then the steps, each with its points, three changes and its events. Numbers that may be drawn at
 * random go through Spread. The order of the writes is the layout, so moving one changes the
 * format.
 */
#include "pack/particles/PathWriter.h"

#include "component/particles/data/PathData.h"
#include "pack/particles/EmitterSource.h"
#include "pack/particles/Spread.h"

namespace pack {
namespace {

using Axes = std::vector<Spread>;

// Goes from name to engine ease to number, and takes the lowest number that maps to that ease. It
// fails both for a name that the engine lacks and for an ease that has no number.
int easeNumber(const Value& name) {
    const auto wanted = engine::easeNamed(name.text("linear"));
    for (int number = 0; wanted && number < cc::kEaseTypeCount; ++number) {
        if (cc::toEngineEase(cc::EaseType{number}) == wanted) return number;
    }
    name.fail("unknown ease " + inQuotes(name.text()));
}

/// All the middles, then all the reaches.
void writeAxes(RecordWriter& out, const Axes& axes) {
    // A point of x 1~3 and y 5 gives 2 5 1 0.
    for (const Spread& axis : axes) out.decimal(axis.middle);
    for (const Spread& axis : axes) out.decimal(axis.reach);
}

Axes flat(const Value& point) {
    const auto [x, y] = pairOf(point);
    return {Spread::read(x), Spread::read(y)};
}

Axes solid(const Value& point) {
    Axes axes = flat(point);
    axes.emplace_back();
    return axes;
}

Axes aboutZ(const Value& degrees) {
    return {{}, {}, Spread::read(degrees)};
}

/// "<what>_to" or "<what>_by".
void writeChange(RecordWriter& out, const Value& step, const std::string& what, Axes (*axesOf)(const Value&)) {
    // With neither key the amount is absent: the second flag is false and the axes are zeros, so
    // the record keeps its shape. If both are there, "_by" wins.
    const bool relative = step.has(what + "_by");
    const Value amount = step[what + (relative ? "_by" : "_to")];
    out.boolean(relative).boolean(static_cast<bool>(amount)).int8(easeNumber(step["ease"]));
    writeAxes(out, axesOf(amount));
}

void writeStep(RecordWriter& out, const Value& step, const Names& names) {
    using Type = cc::PathPointData::Type;
    // A list here is two handles, so [1, 2] means the points (1, 1) and (2, 2). A step without
    // handles is straight, yet still writes both as zeros.
    const auto [handle1, handle2] = pairOf(step["handles"]);
    out.at(step.where()).int8(static_cast<int>(handle1 ? Type::Bezier : Type::Straight));
    writeAxes(out, {Spread::read(step["time"])});
    out.int8(easeNumber(step["ease"]));
    for (const Value& point : {step["move"], handle1, handle2}) writeAxes(out, solid(point));
    writeChange(out, step, "rotate", aboutZ);
    writeChange(out, step, "scale", solid);
    writeChange(out, step, "skew", flat);

    const std::vector<Value> events = step["events"].items();
    out.count(events.size());
    for (const Value& source : events) {
        const cc::EventData event = readParticleEvent(source, names);
        out.int32(static_cast<int>(event.type)).string(event.text).littleInt32(event.intValue);
        out.decimal(event.floatValue).string(event.text2);
    }
}

}  // namespace

void writeMotionPath(RecordWriter& out, const std::string& name, const Value& source, const Names& names) {
    const bool forever = source["repeat"].text("") == "forever";
    out.at(source.where()).string(name);
    writeAxes(out, solid(source["start"]));
    // "forever" is no integer, so it writes a plain 1 beside the flag.
    out.boolean(forever).int32(forever ? 1 : source["repeat"].integer(1));
    out.int8(easeNumber(source["ease"])).boolean(source["redraw"].flag(false));

    const std::vector<Value> steps = source["steps"].items();
    out.int32(std::ssize(steps));
    for (const Value& step : steps) writeStep(out, step, names);
}

}  // namespace pack
