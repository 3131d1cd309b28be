#pragma once

namespace cc {

/// A skeletal player loops unless the state is `Once`.
enum class AniPlayState { Loop = 0, Once = 1, Stopped = 2 };

/// Frame clips only.
enum class AniPlayType { Forward = 0, Backward = 1 };

enum class AniPlayerType { None = 0, Clip = 1, Skeletal = 2 };

/// Names an animation of the editor data, whichever kind of file holds it, and says how to play it.
struct AnimationID {
    int classId = -1;        ///< The file, as a class of the scene configuration.
    int actionId = 0;        ///< The animation's position in its file.
    int sequenceId = 0;      ///< The frame that a clip starts at.
    bool selfUpdate = true;  ///< False: a clip steps only when its owner calls `update`.
    AniPlayState playState = AniPlayState::Loop;
    AniPlayType playType = AniPlayType::Forward;

    bool operator==(const AnimationID&) const = default;
};

}  // namespace cc
