/*
 * Writes tutorials, which are lists of steps, into one binary file. `declare()` registers their
 * names and keeps their steps in the same order, and `compile()` writes them later, when names
 * declared elsewhere can be resolved. The file starts with a schema of the step types, taken from
 * the game's own definitions. Each step then holds its type's id and a value for each field in the
 * schema's order.
 */
#include "pack/tutorials/TutorialCompiler.h"

#include <algorithm>
#include <cmath>

#include "app/tutorial/GameTeachTypes.h"
#include "pack/core/RecordWriter.h"

namespace pack {
namespace {

using cc::TeachField;
using cc::TeachStepType;

/// Every type of step that the game registers.
constexpr TeachStepType kStepTypes[] = {
    cc::teach::kTapStep,       cc::teach::kDragStep,     cc::teach::kPauseStep,  cc::teach::kOverlayOutStep,
    cc::teach::kOverlayInStep, zun::teach::kControlStep, zun::teach::kCellsStep, zun::teach::kSwipeStep,
};

/// A type's id is its position in the file, so an id that no type has gets an empty entry.
void writeSchema(RecordWriter& out) {
    // The count depends on the highest id and not on the number of types. If the ids were just 0
    // and 3, it would be 4, and entries 1 and 2 would have an empty name and no fields.
    const int count = std::ranges::max(kStepTypes, {}, &TeachStepType::id).id + 1;
    out.int16(count);
    for (int id = 0; id < count; ++id) {
        const auto* found = std::ranges::find(kStepTypes, id, &TeachStepType::id);
        const auto type = found == std::end(kStepTypes) ? TeachStepType{} : *found;
        out.string(type.name).count(type.fields.size());
        for (const auto& field : type.fields) out.int16(static_cast<int>(field.kind));
    }
}

// The results of the two look-ups are dropped. They are made for their checks, and the text is
// written as it stands in the source.
std::string checkedText(const Value& value, TeachField::Names names, const Build& build) {
    if (value && names == TeachField::Names::Picture) build.gallery.shipped(value);
    if (value && names == TeachField::Names::Form) build.names.id(NameKind::Form, value);
    return value.text("");
}

/// A value that is left out is 0, empty, off or none.
void writeValue(RecordWriter& out, const TeachField& field, const Value& value, const Build& build) {
    using Kind = cc::TeachFieldKind;
    constexpr std::size_t kRectNumbers = 4;
    switch (field.kind) {
        case Kind::Int: out.int32(value.integer(0)); break;
        case Kind::String: out.string(checkedText(value, field.names, build)); break;
        case Kind::Float: out.hundredths(value.number(0)); break;
        // A field of this kind is only a flag here, written as 1 or 0.
        case Kind::List: out.int16(value.flag(false) ? 1 : 0); break;
        case Kind::Action: out.int16(build.names.idOrNone(NameKind::Action, value)); break;
        case Kind::Point: out.hundredths(value.point({}).x).hundredths(value.point({}).y); break;
        case Kind::Animation:
            out.int16(build.names.animation(value).file).int16(build.names.animation(value).index);
            break;
        case Kind::Rect:
            // A missing rectangle becomes four zeros, so the field takes up the same four numbers
            // either way. They are rounded to whole numbers, whereas a point is written in
            // hundredths.
            for (const double number : value ? value.numbers(kRectNumbers) : std::vector<double>(kRectNumbers)) {
                out.int32(std::llround(number));
            }
            break;
    }
}

void writeStep(RecordWriter& out, const Value& step, const Build& build) {
    std::vector<std::string_view> names;
    for (const auto& type : kStepTypes) names.push_back(type.name);
    // `names` has the order of `kStepTypes`, so the position found is an index into it. That index
    // need not equal the type's id, which is what gets written.
    const auto& type = kStepTypes[step["step"].oneOf(names)];

    out.int16(type.id).count(type.fields.size());
    for (const auto& field : type.fields) {
        // Fields that the step leaves out are written too, as their defaults, because no field
        // names go into the step. The look-up also marks the key as known, so a key that the type
        // lacks is left to be reported as unknown.
        const auto value = step[field.key];
        writeValue(out.at(value.where()), field, value, build);
    }
}

}  // namespace

void TutorialCompiler::declare(Build& build) {
    for (const auto& file : build.sources.loadFolder("tutorials")) {
        for (const auto& [name, steps] : file.root.entries()) {
            build.names.declare(NameKind::Tutorial, name.text(), name.where());
            tutorials_.push_back(steps);
        }
    }
}

void TutorialCompiler::compile(Build& build) {
    RecordWriter out;
    writeSchema(out);
    out.count(tutorials_.size());
    for (const auto& tutorial : tutorials_) {
        const auto steps = tutorial.items();
        // Nothing and an empty list both give no items, so a name without steps fails here.
        if (steps.empty()) tutorial.fail("a tutorial needs steps");
        out.count(steps.size());
        for (const auto& step : steps) writeStep(out, step, build);
    }
    build.output.add("teachData.bin", out.bytes());
}

}  // namespace pack
