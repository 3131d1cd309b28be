#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/skeleton/Animation.h"
#include "pack/art/Gallery.h"

/// A skeleton with its motions and patterns worked out: ready to be written.
namespace pack::skeletons {

using engine::skeleton::Channel;
using Tint = std::array<double, 3>;

constexpr auto kRoot = "root";
/// The ease that holds the previous value and then jumps.
constexpr auto kStep = "step";

struct Box {
    double left = 0;
    double bottom = 0;
    double right = 0;
    double top = 0;
};

/// A slot together with the bone of the same name.
struct SlotDraft {
    std::string name;
    std::string parent = kRoot;
    Point at{0, 0};
    double rotation = 0;
    Point scale{1, 1};
    double alpha = 1;
    Tint tint{1, 1, 1};
    bool additive = false;
    bool hidden = false;

    const Picture* picture = nullptr;
    Point pivot{0, 0};
    std::vector<double> size;  ///< Empty, a width, or a width and a height.
    std::vector<double> clip;
    std::string clipEnd;  ///< The first slot that is not clipped.
    std::vector<double> bounds;
};

struct KeyDraft {
    double time = 0;
    double value = 0;
    std::string attachment;
    std::string ease;
};

struct EventDraft {
    double time = 0;
    std::string name;
    bool isSound = false;
    bool stops = false;
    Location where;
};

struct AnimationDraft {
    std::string name;
    double duration = 0;
    std::map<std::pair<std::string, Channel>, std::vector<KeyDraft>> timelines;
    std::vector<EventDraft> events;
    std::optional<Box> box;
    Box attackBox;
};

struct SkinDraft {
    std::string name;
    /// By slot and attachment name. A slot's own picture goes by the slot's name, any other by the picture's.
    std::map<std::pair<std::string, std::string>, const Picture*> pictures;
};

struct SkeletonDraft {
    std::string name;
    Location where;
    std::vector<SlotDraft> slots;  ///< In draw order.
    std::vector<SkinDraft> skins;  ///< The default comes first.
    std::vector<AnimationDraft> animations;
    std::optional<Box> box;

    const SlotDraft* findSlot(const std::string& slotName) const {
        for (const SlotDraft& slot : slots) {
            if (slot.name == slotName) return &slot;
        }
        return nullptr;
    }
};

}  // namespace pack::skeletons
