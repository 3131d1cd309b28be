#pragma once

#include <map>
#include <string>
#include <vector>

#include "board/model/IntCoord.h"
#include "engine/scene/Node.h"

class BoardMap;
class RabbitHat;

/// What never changes in a level: the floor under its cells, the rim round them, its spouts, and the baskets under
/// its exits.
class BoardFrame {
public:
    /// The smallest rectangle that holds every cell of the level.
    struct UsedBox {
        IntCoord first;
        int rows = 0;
        int cols = 0;

        /// In the board node's space.
        engine::Rect area() const;
    };

    /// Paints it as children of `node`.
    BoardFrame(const BoardMap& board, engine::Node& node);
    ~BoardFrame();

    const UsedBox& usedBox() const { return usedBox_; }
    /// Null unless the cell is an ingredient exit with nothing below it.
    RabbitHat* basketAt(IntCoord cell) const;
    /// Fades out all that was painted for a cell.
    void showClosing(IntCoord cell, float delay);

private:
    void paintRim(const BoardMap& board, IntCoord gap, IntCoord corner);
    void paint(IntCoord owner, const std::string& picture, engine::Vec2 position, float side, bool mirrored = false);
    void addBasket(IntCoord cell);
    void addSpout(IntCoord cell);

    engine::Node& node_;
    UsedBox usedBox_;
    std::map<IntCoord, std::vector<engine::RefPtr<engine::Node>>> borderSprites_;
    std::map<IntCoord, engine::RefPtr<RabbitHat>> baskets_;
};
