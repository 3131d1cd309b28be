#pragma once

#include <optional>
#include <string>
#include <vector>

#include "component/particles/data/EventData.h"
#include "engine/actions/Ease.h"
#include "engine/base/Geometry.h"

namespace cc {

class InputStream;

/// How paths number their eases: 0 is none, then in, in-out and out of each family in alphabetical order.
enum class EaseType : int { None = 0 };
constexpr int kEaseTypeCount = 31;

/// Nothing for a number that stands for no ease.
std::optional<engine::Ease> toEngineEase(EaseType type);

/// A value that is drawn anew, from value - range to value + range, each time it is used.
template <class T>
struct Ranged {
    T value{};
    T range{};
};

/// One step of a path: a move, and what else happens meanwhile.
struct PathPointData {
    enum class Type : int { Straight = 0, Bezier = 1 };

    template <class T>
    struct Change {
        bool relative = false;
        bool enabled = false;
        EaseType easeType = EaseType::None;
        Ranged<T> amount;
    };

    Type type = Type::Straight;
    Ranged<float> duration;
    EaseType easeType = EaseType::None;
    Ranged<engine::Vec3> move;
    Ranged<engine::Vec3> control1;
    Ranged<engine::Vec3> control2;
    Change<engine::Vec3> rotation;
    Change<engine::Vec3> scale;
    Change<engine::Vec2> skew;
    std::vector<EventData> events;

    static PathPointData read(InputStream& stream);
};

/// A motion path for a group, a layer or an emitter.
struct PathData {
    std::string name;
    bool loop = false;
    int repeatCount = 0;
    /// Whether each repetition draws its random values anew.
    bool redraw = false;
    /// From the node's base position.
    Ranged<engine::Vec3> startOffset;
    EaseType easeType = EaseType::None;
    std::vector<PathPointData> points;

    /// Replaces the points by those of the editor's text: points between "|", their 48 fields between "&", and
    /// in the last field five items an event between "#". A point with another number of fields is skipped.
    void parseStringToPathPointData(const std::string& text);
};

}  // namespace cc
