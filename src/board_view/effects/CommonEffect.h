#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "board/model/IntCoord.h"
#include "engine/scene/Node.h"

namespace cc {
class AniPlayer;
class Spine;
struct AnimationID;
}  // namespace cc

/// Effects that belong to no cell. Each removes itself when it is over; one whose content is missing gives null, and
/// whoever waits for it is told at once.
class CommonEffect {
public:
    using Done = std::function<void()>;

    struct Place {
        engine::Node& parent;
        engine::Vec2 position;
        int z;
    };

    static engine::Node* playParticles(const std::string& group, const Place& place);
    static cc::Spine* playSkeleton(const std::string& file, std::string_view animation, const Place& place,
                                   Done done = {});
    static cc::AniPlayer* playAnimation(const cc::AnimationID& animation, const Place& place, Done done = {});
    /// An animation of the table of effects.
    static cc::AniPlayer* playEffect(std::string_view name, const Place& place, Done done = {});
    /// The same in a loop, which stays until it is removed.
    static cc::AniPlayer* loopEffect(std::string_view name, const Place& place);
    static void playSound(std::string_view file);

    /// Streaks that fly from the cells of a match into the special that it makes. The node goes on that special's
    /// cell, and the cells are offsets from it.
    static engine::Node* buildMixSpecialAnim(const std::vector<IntCoord>& cells, Done done = {});
    /// Two swapped specials knock together at `place`. Either may be null. `done` comes with the bang.
    static void playSpecialBombCollideEffect(engine::Node* first, engine::Node* second, bool sideways,
                                             const Place& place, Done done);
};
