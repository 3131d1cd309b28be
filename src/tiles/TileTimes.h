#pragma once

/// How long a hit holds up a tile that has no animation for it.
inline constexpr float kPlainHitSeconds = 0.2f;
/// The same for a step that only passes something on.
inline constexpr float kPlainPassSeconds = 0.05f;
