// What the board's own features show between two moves.

#include "board/model/FlipFloor.h"
#include "support/board_view/BoardViewTest.h"
#include "tiles/TileSprite.h"

namespace {

using Type = GameItemActionType;
using Layer = ItemSpriteType;

/// Looks at the board in each tick between the engine's actions, which answer records, and the board's own step.
class BeforeTheBoard : public engine::Node {
public:
    static constexpr int kPriority = -1;

    // The function runs in every tick for as long as the node lives, so what it captures by
    // reference must last as long.
    explicit BeforeTheBoard(std::function<void()> look) : look_(std::move(look)) { scheduleUpdate(kPriority); }
    void update(float) override { look_(); }

private:
    std::function<void()> look_;
};

class FeaturesOnScreen : public support::BoardViewTest {
protected:
    /// Below the drawing is a row for the player's move, which is made, and played until the feature starts.
    void playUntil(Type feature, Rows rows, const std::function<void()>& prepare = {}) {
        // Taken before the extra row is added, so it is the index of that row. Swapping its last
        // two pieces lines up three reds.
        const int last = static_cast<int>(rows.size());
        rows.emplace_back("Rw^ Rw^ Gw^ Rw^");
        open(rows, {.spareMove = false});
        // This runs on the opened board but before the move, so a test can ready a feature or note
        // sprites in their first places.
        if (prepare) prepare();
        dragSwap({last, 3}, {last, 2});
        ASSERT_GT(tickUntil([&] { return isPlaying(feature); }), 0);
    }
    bool isPlaying(Type feature) const {
        bool found = false;
        board().gameActionList.forEach([&](const GameBoardActionDataSet& record) { found |= record.is(feature); });
        return found;
    }
    void expectAllIsWell() const {
        // A failed ASSERT leaves only this helper, and the test that called it goes on.
        ASSERT_TRUE(settle());
        EXPECT_EQ(oddities(), "");
        EXPECT_THAT(missingArt(), testing::IsEmpty());
    }
};

TEST_F(FeaturesOnScreen, WormHolesSwallowTheirLoadsAndBringUpEachOthers) {
    playUntil(Type::WormHoleSwap, {"GL+worm-in @ @ B*+worm-out"});
    // The counted reference keeps the sprite alive, so the same one can be followed from the first
    // hole to the other.
    const engine::RefPtr<TileSprite> lock = spriteAt({0, 0}, Layer::Lock);
    film("worm_holes_down", 4, 8);
    // After 32 ticks the lock has shrunk but is still over its own hole. It changes place while
    // small and has grown again at the other hole 32 ticks later.
    EXPECT_LT(lock->getScaleX(), 0.2f);
    EXPECT_EQ(lock->getPosition(), cell({0, 0}).centre());
    film("worm_holes_up", 4, 8);
    EXPECT_GT(lock->getScaleX(), 0.6f);
    EXPECT_EQ(lock->getPosition(), cell({0, 3}).centre());
    expectAllIsWell();
}

TEST_F(FeaturesOnScreen, TrapdoorsHideAndShowTheirItemsOnTheThirdMove) {
    playUntil(Type::FlipFloor, {"G+flip @ @ B+flip-closed"}, [this] {
        for (IntCoord door : {IntCoord{0, 0}, {0, 3}}) {
            // The loop flips each door one time fewer than a change needs, so the player's move
            // supplies the last. The sprite is advanced along with the cell, or the two would
            // disagree about the count.
            for (int move = 1; move < kMovesPerFlip; ++move) {
                board().cellAt(door).flip();
                spriteAt(door, Layer::FlipFloor)->active();
            }
        }
    });
    EXPECT_FALSE(spriteAt({0, 0})->isVisible());
    EXPECT_FALSE(spriteAt({0, 3})->isVisible()) << "the door is not open yet";
    film("trapdoors", 8, 5);
    expectAllIsWell();
    EXPECT_TRUE(spriteAt({0, 3})->isVisible());
}

TEST_F(FeaturesOnScreen, SeedsBecomeTheItemsOfTheCellsThatTheyLandOn) {
    playUntil(Type::DandelionSeeds, {"Cd @ @ B", "Y P O G"}, [this] {
        // The data and the sprite are both brought to the ripe level, since changing one does not
        // change the other here.
        board().itemAt({0, 0}).dandelion.levelup(Dandelion::kRipeLevel);
        spriteAt({0, 0}, Layer::Dandelion)->active(TileAnimation().setTimes(Dandelion::kRipeLevel));
    });
    // The record is already playing, but no coin may be seen until a seed has arrived.
    EXPECT_EQ(view().cells().findTileSprite(TileConst::Coin1, Layer::Item), nullptr) << "none has landed";
    film("dandelion", 12, 7);
    expectAllIsWell();
    EXPECT_NE(view().cells().findTileSprite(TileConst::Coin1, Layer::Item), nullptr);
}

TEST_F(FeaturesOnScreen, PaintRecoloursAPieceUnderItsSplashAndStays) {
    playUntil(Type::DyeFloor, {"G+dye:P @ @ B-+dye:Y"});
    const engine::RefPtr<TileSprite> piece = spriteAt({0, 0});
    // The paint has started but the piece keeps its old colour until the splash covers it.
    EXPECT_EQ(piece->getColour(), Colour::Green);
    film("paint", 8, 5);
    expectAllIsWell();
    EXPECT_EQ(piece->getColour(), Colour::Purple);
    // The same sprite has changed colour; it was not replaced by a new one.
    EXPECT_EQ(spriteAt({0, 0}), piece.get());
}

TEST_F(FeaturesOnScreen, ABeltEndsItsMoveBeforeItsLoadChangesCells) {
    // The middle cell's load slides on; the last cell's goes off the board and comes back on at the first.
    constexpr IntCoord kMiddle{0, 1};
    constexpr IntCoord kLast{0, 2};
    std::map<IntCoord, engine::RefPtr<TileSprite>> loads;
    playUntil(Type::Conveyor, {"Gb>) Bb> Yb>("}, [&] {
        for (IntCoord from : {kMiddle, kLast}) loads[from] = spriteAt(from);
    });
    std::map<IntCoord, std::vector<std::string>> phases;
    std::map<IntCoord, bool> arrivedEarly;
    add<BeforeTheBoard>([&] {
        board().gameActionList.forEach([&](const GameBoardActionDataSet& move) {
            // The first cell's load is not in the map, so its record is passed over.
            if (!move.is(Type::Conveyor) || !loads.contains(move.firstPos)) return;
            std::vector<std::string>& seen = phases[move.firstPos];
            // A phase is noted only when it differs from the last one seen, so one that lasts many
            // ticks appears once.
            if (seen.empty() || seen.back() != move.phase.text) seen.emplace_back(move.phase.text);
            // During this phase the destination must still be empty. A sprite there would mean
            // that the load was handed on in the same tick as its animation ended, before the
            // board's step.
            if (move.phase == phase::kMoveOver) arrivedEarly[move.firstPos] = spriteAt(move.secondPos) != nullptr;
        });
    });
    expectAllIsWell();

    for (const auto& [from, load] : loads) {
        SCOPED_TRACE(testing::PrintToString(from));
        EXPECT_THAT(phases[from], testing::ElementsAre("", "moveOver", "over"));
        EXPECT_FALSE(arrivedEarly[from]) << "the load is handed on only once the board has seen its move end";
    }
    // The middle load has moved one cell on, and the last has come round to the first. Both are
    // the sprites noted before the move.
    EXPECT_EQ(spriteAt({0, 2}), loads[kMiddle]);
    EXPECT_EQ(spriteAt({0, 0}), loads[kLast]);
}

TEST_F(FeaturesOnScreen, AFurballHopsToItsNeighbour) {
    // There are holes to the right of {0, 1} and below the furball, which leaves {0, 1} as the one
    // cell it can hop to.
    playUntil(Type::FurballTransfer, {"Gf B # @", "# # # @"});
    const TileSprite* furball = spriteAt({0, 1}, Layer::Furball);
    ASSERT_NE(furball, nullptr);
    // The furball already belongs to its new cell but is still drawn to the left of it, on its way
    // there.
    EXPECT_LT(furball->getPosition().x, cell({0, 1}).centre().x);
    film("furball", 8, 4);
    expectAllIsWell();
}

}  // namespace
