/*
 * Reads the points of motion paths, from a binary stream or from the editor's text, through one
 * shared routine. FileFields and TextFields offer the same calls, and readPoint, readChange and
 * readRanged ask them for fields in the one order that both forms share. Each call uses up what it
 * reads, so the order of the reads is the format itself. Ease numbers are stored as they come;
 * toEngineEase is where one outside the table is caught.
 */
#include "component/particles/data/PathData.h"

#include <array>

#include "component/Tools.h"
#include "component/editorData/InputStream.h"

namespace cc {
namespace {

using engine::Ease;

// clang-format off
constexpr std::array<Ease, kEaseTypeCount> kEases{
    Ease::Linear,
    Ease::BackIn, Ease::BackInOut, Ease::BackOut,
    Ease::BounceIn, Ease::BounceInOut, Ease::BounceOut,
    Ease::CircleIn, Ease::CircleInOut, Ease::CircleOut,
    Ease::CubicIn, Ease::CubicInOut, Ease::CubicOut,
    Ease::ElasticIn, Ease::ElasticInOut, Ease::ElasticOut,
    Ease::ExpoIn, Ease::ExpoInOut, Ease::ExpoOut,
    Ease::QuadIn, Ease::QuadInOut, Ease::QuadOut,
    Ease::QuartIn, Ease::QuartInOut, Ease::QuartOut,
    Ease::QuintIn, Ease::QuintInOut, Ease::QuintOut,
    Ease::SineIn, Ease::SineInOut, Ease::SineOut,
};
// clang-format on

constexpr std::size_t kTextFieldsPerPoint = 48;
constexpr std::size_t kTextItemsPerEvent = 5;

// A point has the same fields in the same order in the file and in the text; these two hand them out.

struct FileFields {
    InputStream& stream;

    int integer() { return stream.ReadInt8(); }
    float number() { return stream.ReadJFloat(); }

    std::vector<EventData> events() {
        // Braced initialisers run from left to right, so the members are read in the order in
        // which the stream holds them.
        return stream.ReadList([this] {
            // Unlike everywhere else in the file, the integer is little-endian.
            return EventData{.type = ParticleEventType{stream.ReadJInt32()},
                             .text = stream.ReadStringUTF8(),
                             .intValue = stream.ReadInt32(),
                             .floatValue = stream.ReadJFloat(),
                             .text2 = stream.ReadStringUTF8()};
        });
    }
};

struct TextFields {
    std::vector<std::string> fields;
    std::size_t next = 0;

    // The cursor is not checked against the number of fields; parseStringToPathPointData lets in
    // just the points that have a field for each read.
    int integer() { return Tools::toInt(fields[next++]); }
    float number() { return Tools::toFloat(fields[next++]); }

    std::vector<EventData> events() {
        const std::vector<std::string> items = Tools::split(fields[next++], "#");
        std::vector<EventData> events;
        // Items that do not make up whole events are dropped together: 10 items give two events,
        // 11 give none. The whole multiple also lets the loop land exactly on the end.
        if (items.size() % kTextItemsPerEvent != 0) return events;
        for (auto item = items.begin(); item != items.end(); item += kTextItemsPerEvent) {
            events.push_back({.type = ParticleEventType{Tools::toInt(item[0])},
                              .text = item[1],
                              .intValue = Tools::toInt(item[2]),
                              .floatValue = Tools::toFloat(item[3]),
                              .text2 = item[4]});
        }
        return events;
    }
};

template <class Fields, class Vector>
void readRanged(Fields& fields, Ranged<Vector>& ranged) {
    // The axes of the value come before those of the range: for a Vec3, value x, y, z and then
    // range x, y, z.
    for (Vector* vector : {&ranged.value, &ranged.range}) {
        for (int axis = 0; axis < Vector::length(); ++axis) (*vector)[axis] = fields.number();
    }
}

template <class Fields, class Vector>
void readChange(Fields& fields, PathPointData::Change<Vector>& change) {
    change.relative = fields.integer() == 1;
    change.enabled = fields.integer() == 1;
    change.easeType = EaseType{fields.integer()};
    readRanged(fields, change.amount);
}

// The reads add up to kTextFieldsPerPoint: 1 type, 2 for the duration, 1 ease, 3 x 6 for the
// moves, 9 each for rotation and scale, 7 for the skew and 1 for the events make 48. A read added
// here has to be counted there.
template <class Fields>
PathPointData readPoint(Fields fields) {
    PathPointData point;
    point.type = PathPointData::Type{fields.integer()};
    point.duration = {fields.number(), fields.number()};
    point.easeType = EaseType{fields.integer()};
    for (auto* ranged : {&point.move, &point.control1, &point.control2}) readRanged(fields, *ranged);
    readChange(fields, point.rotation);
    readChange(fields, point.scale);
    readChange(fields, point.skew);
    point.events = fields.events();
    return point;
}

}  // namespace

std::optional<Ease> toEngineEase(EaseType type) {
    const int index = static_cast<int>(type);
    // Number 0 gives Linear and 30 gives SineOut; -1 and 31 give nothing.
    if (index < 0 || index >= kEaseTypeCount) return std::nullopt;
    return kEases[index];
}

PathPointData PathPointData::read(InputStream& stream) {
    return readPoint(FileFields{stream});
}

void PathData::parseStringToPathPointData(const std::string& text) {
    points.clear();
    for (const std::string& point : Tools::split(text, "|")) {
        TextFields fields{Tools::split(point, "&")};
        if (fields.fields.size() == kTextFieldsPerPoint) points.push_back(readPoint(std::move(fields)));
    }
}

}  // namespace cc
