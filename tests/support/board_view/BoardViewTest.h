#pragma once

#include <string>
#include <vector>

#include "board/GameBoardLogic.h"
#include "board_view/BoardCells.h"
#include "board_view/BoardViewScreen.h"
#include "board_view/GameBoardView.h"
#include "support/board/TestBoard.h"
#include "support/engine/EngineTest.h"

namespace support {

/// A game screen that shows nothing of its own and remembers what it was told.
class NotingScreen : public BoardViewScreen {
public:
    engine::Node& screenNode() override { return EngineTest::scene(); }
    engine::Vec2 moveCounterPosition() const override { return {100, 1150}; }
    void clearBlackBottom() override { ++masksCleared; }
    void usePropCallBack(PropId id) override { propsTaken.push_back(id); }
    void playAddMoveEffect() override {}
    engine::Node* createFloatingText(const std::string& text, GameItemType about, Colour colour) override;
    void refreshScore() override { ++scoreRefreshes; }
    void setTargetNumber(OrderKey key, int remaining, BoardPoint, int) override { targetsShown[key] = remaining; }

    int masksCleared = 0;
    int scoreRefreshes = 0;
    std::vector<PropId> propsTaken;
    std::vector<std::string> texts;
    std::vector<Colour> textColours;
    std::map<OrderKey, int> targetsShown;
};

/// A real board view in a scene, with the game's own content, played by real touches. A suite that uses it needs the
/// target `content`. To see it, run the test with THISTLEDOWN_SHOTS=<folder> and call `drawFrame` or `film`.
///
///     open({"R- R  G", ".  .  R"}, {.refill = true});
///     dragSwap({1, 2}, {0, 2});
///     film("blast", 8, 4);
///     ASSERT_TRUE(settle());
///     EXPECT_EQ(oddities(), "");
class BoardViewTest : public EngineTest {
public:
    BoardViewTest();
    ~BoardViewTest() override;

    /// These replace the board with a new one, and run until it takes input. `create` stops before the opening.
    void open(const Rows& rows, const BoardSetup& setup = {}) { open(levelFrom(rows, setup), setup.seed); }
    void open(const LevelGameData& level, int seed);
    void create(const LevelGameData& level, int seed);
    /// Takes the board off the screen.
    void leave();

    GameBoardView& view() const { return *view_; }
    GameBoardLogic& board() const { return view_->logic(); }
    ItemView& cell(IntCoord at) const { return view_->cells().at(at); }
    TileSprite* spriteAt(IntCoord at, ItemSpriteType layer = ItemSpriteType::Item) const {
        return view_->cells().getTileSprite(at, layer);
    }
    engine::Vec2 pointOf(IntCoord at) const { return view_->getGameItemWorldPos(at); }

    /// The drag alone. The turn has yet to be played.
    void dragSwap(IntCoord from, IntCoord to) const { drag(pointOf(from), pointOf(to), 2); }
    /// Ticks until the board takes input or play has ended. False for a board that hangs.
    bool settle() const;
    /// Drags the bot's move and settles. False if it has none, or the move is not made.
    bool playBotMove() const;

    /// Lets the last effects end. Then whatever a cell shows that the board does not hold, or shows out of place, and
    /// every node that nothing owns: a line for each. Empty if all is well.
    std::string oddities() const;
    /// The pictures, animations and particle groups that were asked for and not found.
    static std::vector<std::string> missingArt();

    /// Draws `frames` frames, `ticksApart`, and saves them side by side as <THISTLEDOWN_SHOTS>/<name>.png if that is
    /// set. Returns the most draw calls that one of them took.
    int film(const std::string& name, int frames, int ticksApart) const;

    NotingScreen screen;

private:
    engine::RefPtr<GameBoardView> view_;
};

}  // namespace support
