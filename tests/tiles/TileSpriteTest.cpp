/*
 * Queues steps on single tiles and checks when they play, when they call back and what the tile
 * looks like afterwards. Steps made by the fixture note their names in a shared list as they
 * complete, so the order of that list is the order in which the steps ended. One fixture supplies
 * small skeletons whose animations all last equally long, which makes exact tick counts possible;
 * the other has none, and shows that steps end and pictures appear without them.
 */
#include "component/animation/Spine.h"
#include "engine/render/SpriteFrameCache.h"
#include "support/component/AnimationContent.h"
#include "support/engine/EngineTest.h"
#include "support/engine/RecordingAudio.h"
#include "tiles/TileSprite.h"

namespace {

using engine::RefPtr;
using testing::ElementsAre;
using testing::IsEmpty;

// Half a second, the length of every animation below, at 60 ticks a second.
constexpr int kPlayTicks = 30;

// Every animation lasts kPlayTicks. The row blaster lacks "show", and the other specials have no skeleton at all.
constexpr auto kSkeletons = R"(
gem:
  slots: {body: red, yuansu: ~}
  skins: {skin_1: {body: red}, skin_4: {body: green}}
  animations: {stand: {length: .5}, special: {length: .5}}
remove_horizontal:
  slots: {body: red}
  animations: {special: {length: .5}, bomb: {length: .5}}
powergem:
  slots: {body: red}
  animations:
    each name in stand show release_part1 release_part2 release_part3 doublerelease: {ball_$name: {length: .5}}
)";

constexpr TileConst kKinds[]{TileConst::Piece,      TileConst::RowBlaster, TileConst::ColumnBlaster, TileConst::Wrap,
                             TileConst::ColourBomb, TileConst::Butterfly,  TileConst::Producer};
constexpr TileState kStates[]{TileState::Show,  TileState::Bomb,   TileState::Recover, TileState::Broken,
                              TileState::Sleep, TileState::Active, TileState::Color};

class Tiles : public support::EngineTest {
protected:
    Tiles() { support::RecordingAudio::install(); }

    // Returns a counted reference, so a test can still question a tile that has left the scene.
    static RefPtr<TileSprite> place(TileConst kind, Colour colour = Colour::Red) {
        TileSprite* tile = TileSprite::create(kind, colour);
        scene().addChild(tile);
        return tile;
    }

    /// A step that notes its name in `ended`.
    TileAnimation step(const std::string& name) {
        // The green differs from the red that `place` gives by default, so a colour step that took
        // effect can be seen.
        return TileAnimation().setColor(Colour::Green).setOnCompleted([this, name] { ended.push_back(name); });
    }

    // Returns the ticks it took, which tests use to tell a step played in full from one cut short.
    static int finish(const TileSprite& tile) {
        return tickUntil([&] { return tile.isIdle(); });
    }

    // Uses a new tile for each pair of kind and state. The callback must be heard exactly once,
    // with the state that was queued, even where the tile has nothing to play for it.
    void expectEveryStepToEnd() {
        for (TileConst kind : kKinds) {
            for (TileState state : kStates) {
                SCOPED_TRACE(testing::Message() << "kind " << int(kind) << ", state " << int(state));
                std::vector<TileState> heard;
                const RefPtr<TileSprite> tile = place(kind);
                tile->addAnimation(state, TileAnimation().setCallback([&](TileState over) { heard.push_back(over); }));
                finish(*tile);
                EXPECT_THAT(heard, ElementsAre(state));
            }
        }
    }

    std::vector<std::string> ended;
};

class TilesWithSkeletons : public Tiles {
protected:
    static std::string playing(const TileSprite& tile) { return tile.getSpine()->getAnimationName(); }

    support::AnimationContent content_{kSkeletons};
};

TEST_F(TilesWithSkeletons, StepsPlayInTurnAndAsOftenAsAsked) {
    const auto piece = place(TileConst::Piece);
    piece->show(step("twice").setTimes(2));
    piece->show(step("never").setTimes(0));
    piece->color(step("colour"));
    EXPECT_EQ(playing(*piece), "special");

    // Two plays take 60 ticks. At 59 the first step is still running, so nothing has ended and the
    // colour step behind it has not touched the tile.
    tick(2 * kPlayTicks - 1);
    EXPECT_THAT(ended, IsEmpty());
    EXPECT_EQ(piece->getColour(), Colour::Red);

    // Little more than the last tick is left. The step asked for zero times plays nothing but
    // still reports its end in its turn, and the colour step does not hold up the queue for a
    // whole animation either.
    EXPECT_LT(finish(*piece), kPlayTicks / 2);
    EXPECT_THAT(ended, ElementsAre("twice", "never", "colour"));
    EXPECT_EQ(piece->getColour(), Colour::Green);
    EXPECT_EQ(playing(*piece), "stand");
}

TEST_F(TilesWithSkeletons, AStepQueuedByACallbackPlaysInFull) {
    const auto piece = place(TileConst::Piece);
    // This callback replaces the one that `step` set, so only the inner step is noted in `ended`.
    // It runs before `color` returns, which is why "special" is already playing on the next line.
    piece->color(step("").setOnCompleted([&] {
        EXPECT_EQ(playing(*piece), "stand");
        piece->show(step("show"));
    }));
    EXPECT_EQ(playing(*piece), "special");
    EXPECT_GE(finish(*piece), kPlayTicks);
    EXPECT_THAT(ended, ElementsAre("show"));
}

TEST_F(TilesWithSkeletons, EveryStepEndsThoughItsKindOrItsSkeletonHasNothingForIt) {
    expectEveryStepToEnd();
}

TEST_F(Tiles, EveryStepEndsWithoutAnyContent) {
    expectEveryStepToEnd();
}

TEST_F(TilesWithSkeletons, ABlasterLeavesAfterItsBlastUnlessMoreIsQueued) {
    const auto spent = place(TileConst::RowBlaster);
    const auto busy = place(TileConst::RowBlaster);
    // Looks at the parent from inside the callback: the blaster has to be out of the scene by the
    // time its listener hears of the blast.
    spent->broken(step("").setOnCompleted([&] { ended.emplace_back(spent->getParent() ? "still there" : "gone"); }));
    busy->broken();
    // The step waiting behind the blast is what keeps this blaster in the scene.
    busy->color(step("colour"));

    finish(*busy);
    EXPECT_THAT(ended, ElementsAre("gone", "colour"));
    EXPECT_NE(busy->getParent(), nullptr);
}

TEST_F(TilesWithSkeletons, AColourBombDropsItsShowToFireAndSpinsUntilItBreaks) {
    const auto bomb = place(TileConst::ColourBomb);
    bomb->show(step("show"));
    // The show has just completed, and its listener has yet to hear of it.
    tick(kPlayTicks);
    bomb->active(step("active"));
    EXPECT_EQ(playing(*bomb), "ball_release_part1");
    EXPECT_GE(finish(*bomb), kPlayTicks);

    // Three times the length of the animation, so it can only still be playing if it repeats.
    tick(3 * kPlayTicks);
    EXPECT_EQ(playing(*bomb), "ball_release_part2");
    bomb->broken(step("broken"));
    EXPECT_GE(finish(*bomb), kPlayTicks);
    // "show" is missing because the dropped step must not report its end, not even late.
    EXPECT_THAT(ended, ElementsAre("active", "broken"));
}

TEST_F(TilesWithSkeletons, ATileThatGoesInMidStepCallsNobodyBack) {
    // Covers a tile that goes before its first tick and one that goes after 29, a tick short of
    // the end of its first step.
    for (int ticks : {1, kPlayTicks}) {
        RefPtr<TileSprite> piece = place(TileConst::Piece);
        piece->show(step("show"));
        piece->broken(step("broken"));
        tick(ticks - 1);
        // Gives up the test's own reference together with the scene's. The temporary keeps the
        // tile alive until `removeFromParent` has returned.
        std::exchange(piece, nullptr)->removeFromParent();
        // Long enough for both steps to have played, had they lived on.
        tick(2 * kPlayTicks);
    }
    EXPECT_THAT(ended, IsEmpty());
}

TEST_F(TilesWithSkeletons, ACloneIsIdleInStepWithItsSourceAndCarriesCopiesOfItsTiles) {
    const auto source = place(TileConst::Piece);
    source->setPosition({35, 105});
    source->setLocalZOrder(17);
    // The slot holds a plain node and a tile. Only the tile is copied, so the clone gives up one
    // child and then null, while the source keeps both.
    source->addSlotChild(engine::Node::create());
    source->addSlotChild(TileSprite::create(TileConst::RowBlaster, Colour::Blue));
    // Leaves the source in the middle of a step, which the clone must not take over.
    source->broken();
    tick(5);

    TileSprite* copy = source->clone(true);
    EXPECT_TRUE(copy->isIdle());
    EXPECT_FALSE(copy->getProperty().bonus) << "a piece has no bonus skeleton";
    EXPECT_EQ(copy->getPosition(), source->getPosition());
    EXPECT_EQ(copy->getLocalZOrder(), 17);
    // Five ticks have passed for the source, and the clone starts from the same time instead of
    // from zero.
    EXPECT_FLOAT_EQ(copy->getSpine()->getSkeletonNode().getTime(), 5 / 60.f);

    const auto* carried = dynamic_cast<TileSprite*>(copy->shiftSlotChild(engine::Node::Cleanup::Yes));
    ASSERT_NE(carried, nullptr);
    EXPECT_EQ(carried->getColour(), Colour::Blue);
    EXPECT_EQ(copy->shiftSlotChild(engine::Node::Cleanup::Yes), nullptr);
    EXPECT_EQ(source->getSpine()->getSlotChildren(TileSprite::kDefaultSlot).size(), 2u);
}

TEST_F(Tiles, WithoutASkeletonAPieceShowsThePictureOfItsColourOrElseOfItsKind) {
    const support::Content content({{"art/pictures.svg", R"(<svg sheet="bubbles">
        <svg id="bubbles/1/4.png" size="70"><circle r="9"/></svg>
        <svg id="bubbles/1.png" size="140"><circle r="9"/></svg></svg>)"}});
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile("plist/bubbles.plist");

    // The sheet has no picture for red, so the piece falls back on the 140 wide one of its kind.
    // The content size stays that of the picture, while the bounding box shows it scaled to a
    // cell. Green has its own picture, 70 wide.
    const auto piece = place(TileConst::Piece);
    EXPECT_EQ(piece->getContentSize().width, 140);
    EXPECT_EQ(piece->getBoundingBox().width, kCellSize);
    piece->color(step("colour"));
    EXPECT_EQ(piece->getContentSize().width, 70);
}

TEST_F(Tiles, AnItemIsShownByTheKindOfItsSpecial) {
    const auto spriteOf = [](Colour colour, Special special) {
        GameItemData item;
        item.itemType = GameItemType::Piece;
        item.color = colour;
        item.special = special;
        return TileSprite::create(ItemSpriteType::Item, item);
    };
    EXPECT_EQ(spriteOf(Colour::Blue, Special::ColumnBlaster)->getKind(), TileConst::ColumnBlaster);
    EXPECT_EQ(spriteOf(Colour::Blue, Special::Butterfly)->getColour(), Colour::Blue);
    // A colour bomb drops the colour of its item, whereas a special that needs a colour and comes
    // without one is given one of `kColours`. With neither colour nor special there is nothing to
    // show, and the result is null.
    EXPECT_EQ(spriteOf(Colour::Blue, Special::ColourBomb)->getColour(), Colour::None);
    EXPECT_THAT(kColours, testing::Contains(spriteOf(Colour::None, Special::Wrap)->getColour()));
    EXPECT_EQ(spriteOf(Colour::None, Special::None), nullptr);
    EXPECT_EQ(TileSprite::create(TileConst::Nothing), nullptr);
}

}  // namespace
