#pragma once

#include <functional>

#include "board/model/Grid.h"
#include "board_view/cell/ClipWindow.h"

struct GameBoardData;
struct GameItemData;

/// A still picture of a dig level's board and the ground below it, which slides behind the board's window while the
/// real cells are hidden.
class DigScroll : public ClipWindow {
public:
    enum class Showing { Board, LowestRows };

    DigScroll(const engine::Rect& window, const Grid<GameItemData>& items, const Grid<GameBoardData>& cells,
              Showing start);

    void scrollTo(Showing end, std::function<void()> done);

private:
    engine::Vec2 positionFor(Showing showing) const;

    engine::RefPtr<engine::Node> ground_;
    int extraRows_;
};
