#pragma once

/// The depths on the board node besides those of the cells' layers (`ItemSpriteType`). They live with the tiles
/// because tile sprites put themselves and their effects on the board node too, next to what the board view puts there.
namespace z_order {

inline constexpr int kFloor = 2;
/// One apart, so that a wave of bursts draws all its skeletons and then all its particles: two draw calls.
inline constexpr int kBurst = 22;
inline constexpr int kBurstParticles = 23;
inline constexpr int kReshuffling = 37;
inline constexpr int kFlyingSeed = 38;  ///< A dandelion's seed on its way to the cell where it lands.
inline constexpr int kSpout = 40;
inline constexpr int kBasket = 41;
inline constexpr int kLifted = 42;        ///< A piece or an effect that passes over its neighbours.
inline constexpr int kBlast = 43;         ///< Also the splash of a dye floor.
inline constexpr int kBornFalling = 44;   ///< A piece that changes in mid-fall.
inline constexpr int kSpinningBomb = 44;  ///< A colour bomb winding up before it goes off.
inline constexpr int kBeam = 45;
inline constexpr int kBeamTarget = 46;
inline constexpr int kFiringBomb = 47;

}  // namespace z_order
