#pragma once

#include <string>

#include "component/animation/AnimationID.h"

namespace cc {

class AniPlayer;

/// Which of the three animations that a layout can give an element.
enum class EditorAniID { Main = 0, Second = 1, Third = 2 };

/// One of those animations.
struct EditorAnimation {
    /// Empty if the layout gives none.
    std::string file;
    int action = 0;
    /// The frame to start at; -1 for none.
    int option = -1;

    static EditorAnimation of(const std::string& formName, const std::string& elementName, EditorAniID which);

    AnimationID toId(AniPlayState state = AniPlayState::Loop) const;
    /// A player that rests while it is hidden; null if there is no animation.
    AniPlayer* createPlayer(AniPlayState state = AniPlayState::Loop) const;
};

}  // namespace cc
