#pragma once

#include <array>
#include <optional>

#include "board/model/TileConst.h"

/// The shape of one piece of a belt or a road: the way that its traffic is heading as it enters, and as it leaves.
struct TrackShape {
    TileSide entering;
    TileSide leaving;

    friend constexpr bool operator==(const TrackShape&, const TrackShape&) = default;
};

/// A family of twelve consecutive kinds: four straight pieces, then the eight corners.
class Track {
public:
    constexpr Track(TileConst first, std::array<TileSide, kSides.size()> straights)
        : first_(first), straights_(straights) {}

    /// None for a kind outside the family.
    constexpr std::optional<TrackShape> shapeOf(TileConst kind) const {
        const auto index = static_cast<std::size_t>(kind - first_);
        if (index < straights_.size()) return TrackShape{straights_[index], straights_[index]};
        if (index - straights_.size() < kCorners.size()) return kCorners[index - straights_.size()];
        return std::nullopt;
    }

    /// `None` for a shape that turns back on itself.
    constexpr TileConst kindOf(TrackShape shape) const {
        for (TileConst kind = first_; shapeOf(kind); kind = kind + 1) {
            if (shapeOf(kind) == shape) return kind;
        }
        return TileConst::None;
    }

private:
    using enum TileSide;
    static constexpr std::array<TrackShape, 8> kCorners{{
        {Top, Left},
        {Left, Bottom},
        {Bottom, Right},
        {Right, Top},  // Turning anticlockwise.
        {Bottom, Left},
        {Left, Top},
        {Top, Right},
        {Right, Bottom},  // Turning clockwise.
    }};

    TileConst first_;
    std::array<TileSide, kSides.size()> straights_;
};

namespace tiles {

inline constexpr Track kBeltTrack{TileConst::ConveyorUp,
                                  {TileSide::Top, TileSide::Bottom, TileSide::Left, TileSide::Right}};
/// The road's two ends are no part of this family.
inline constexpr Track kRoadTrack{TileConst::ExploreRoadFirst + 1,
                                  {TileSide::Left, TileSide::Bottom, TileSide::Right, TileSide::Top}};

}  // namespace tiles
