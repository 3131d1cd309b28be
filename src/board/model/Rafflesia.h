#pragma once

#include "board/model/TileConst.h"

/// An item's share in a two-by-two flower. The flower's state is kept by its root, the top left part, and counts
/// down to ripe.
class Rafflesia {
public:
    enum class Type { None = -1, Root = 0, BottomLeft = 1, TopRight = 2, BottomRight = 3 };
    static constexpr std::array kParts{Type::Root, Type::BottomLeft, Type::TopRight, Type::BottomRight};

    /// The step from the root to a part.
    static constexpr IntCoord offsetOf(Type part) {
        if (part == Type::None) return kNoCell;
        return {static_cast<int>(part) % 2, static_cast<int>(part) / 2};
    }

    bool empty() const { return state_ == TileConst::None; }
    void clear() { *this = {}; }

    TileConst getState() const { return state_; }
    void setState(TileConst state) { state_ = state; }
    Type getType() const { return type_; }
    void setType(Type type) { type_ = type; }

    bool isRoot() const { return type_ == Type::Root; }
    bool isRipe() const { return state_ == TileConst::RafflesiaRipe; }
    /// The hits it still takes to ripen.
    int getLevel() const { return empty() ? 0 : state_ - TileConst::RafflesiaRipe; }
    int getPositionX() const { return offsetOf(type_).col; }
    int getPositionY() const { return offsetOf(type_).row; }

    /// One step towards ripe. False if there was none to take.
    bool levelup() {
        if (isRipe() || !tiles::kRafflesia.contains(state_)) return false;
        state_ = state_ - 1;
        return true;
    }

private:
    TileConst state_ = TileConst::None;
    Type type_ = Type::None;
};
