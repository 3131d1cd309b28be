#pragma once

/// The depths on the board node besides those of the cells' layers (`ItemSpriteType`).
namespace z_order {

inline constexpr int kFloor = 2;
/// One apart, so that a wave of bursts draws all its skeletons and then all its particles: two draw calls.
inline constexpr int kBurst = 22;
inline constexpr int kBurstParticles = 23;
inline constexpr int kReshuffling = 37;
inline constexpr int kSpout = 40;
inline constexpr int kBasket = 41;
inline constexpr int kLifted = 42;  ///< A piece or an effect that passes over its neighbours.
inline constexpr int kBlast = 43;
inline constexpr int kBornFalling = 44;  ///< A piece that changes in mid-fall.
inline constexpr int kBeam = 45;
inline constexpr int kBeamTarget = 46;
inline constexpr int kFiringBomb = 47;

}  // namespace z_order
