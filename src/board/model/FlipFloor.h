#pragma once

/// A flip floor turns over once in this many moves.
inline constexpr int kMovesPerFlip = 3;
