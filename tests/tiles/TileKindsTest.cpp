// Every kind of tile, made from the game's own content.

#include "component/animation/Spine.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/scene/Viewport.h"
#include "support/board_view/BoardViewTest.h"
#include "support/component/Content.h"
#include "support/engine/PixelTest.h"
#include "tiles/TileSprite.h"
#include "tiles/dig/TileDigGround.h"
#include "tiles/dig/TileDigJewel.h"
#include "tiles/mechanisms/LinkedItemAnimation.h"

namespace {

using engine::RefPtr;
using engine::Vec2;
using Property = TileSprite::Property;
using testing::IsEmpty;

// Each of these goes to a fresh set of tiles, so a state is tested by itself and not on what an
// earlier one left behind.
constexpr TileState kStates[]{TileState::Show,  TileState::Bomb,   TileState::Recover, TileState::Broken,
                              TileState::Sleep, TileState::Active, TileState::Color};

/// Each kind at each level and in each colour; what lies over or under a piece comes last.
std::vector<Property> everyTile() {
    using enum TileConst;
    // The order of this list matters: the contact sheet lays it out from first to last, and every
    // tile after the rafflesias below gets a piece laid with it.
    std::vector<Property> all;
    const auto plain = [&](TileRange kinds) {
        // Levels count from one, so a range of three kinds is read at levels 1, 2 and 3.
        for (int level = 1; level <= kinds.size(); ++level) all.push_back({kinds.atLevel(level)});
    };
    // Both ends are included: `counted(Dandelion, 1, 5)` adds five tiles, with the params 1 to 5.
    const auto counted = [&](TileConst kind, int from, int to, int colour = 0) {
        for (int param = from; param <= to; ++param) all.push_back({kind, colour, false, {param}});
    };

    for (TileConst kind : {Piece, RowBlaster, ColumnBlaster, Wrap, Butterfly, Crystal, Life, Battery}) {
        for (Colour colour : kColours) all.push_back({kind, int(colour), false, {12}});
    }
    // Params 0 and 1 go with colours from 1 up to the number of lamps, and 2 and 3 with the same
    // number of colours above those. The first lamp therefore has colour 1 and then 1 plus the
    // number of lamps, and no two lamps share a colour.
    for (int lamp = 1; lamp <= tiles::kLamps.size(); ++lamp) {
        counted(tiles::kLamps.atLevel(lamp), 0, 1, lamp);
        counted(tiles::kLamps.atLevel(lamp), 2, 3, lamp + tiles::kLamps.size());
    }
    for (TileConst kind : {ColourBomb, Venom, PoisonBottle, HoneyJar, Chameleon, Crown, Explorer, ExplorerGoal}) {
        all.push_back({kind});
    }
    counted(BlackCuteBall, 1, 2);
    counted(Ingredient, 0, 1);
    for (TileRange kinds : {tiles::kSnow, tiles::kCoins, tiles::kGuns, tiles::kConveyors, tiles::kExploreRoads}) {
        plain(kinds);
    }
    counted(FlipFloorCovering, 0, 2);
    plain({WormHoleEnter, WormHoleExit});
    // A belt's gates stand on the edges of their cells that face the belt: side by side, the exit goes first, or the
    // two would meet on one edge.
    for (TileConst kind : {ConveyorPortalExit, ConveyorPortalEnter}) all.push_back({kind});
    // The range starts one past `RafflesiaRipe`, which leaves that kind out. This line divides the
    // list: a kind added below it is drawn together with a piece, one added above it stands alone.
    plain({RafflesiaRipe + 1, RafflesiaNew});

    for (TileConst kind : {Lock, GreyFurball, BlackFurball, HoneyPuddle, Moss}) all.push_back({kind});
    counted(Dandelion, 1, 5);
    counted(GoldFloor, 1, 4);
    counted(FlipFloorOpen, 0, 2);
    for (TileRange kinds : {tiles::kChests, tiles::kIce, tiles::kDyeFloors, tiles::kCollectFloors, tiles::kWalls}) {
        plain(kinds);
    }
    for (TileSide side : kSides) plain(tiles::fencesOn(side));
    return all;
}

/// Lays tiles out in rows, each on its own patch of floor.
class ContactSheet {
public:
    // The width is 18 patches of 80 and a margin of 12 on both sides: 18 * 80 + 2 * 12 = 1464. A
    // change to the pitch or the margin has to be matched here.
    static constexpr engine::Size kSize{1464, 1136};

    // Takes `next_` as the top left corner of the free patch and centres the tile in it. As y
    // grows upwards, half the height is taken away: the first tile of one cell starts from 12,1124
    // and stands at 52,1084. The floor goes into the scene on layer 0 and the tile on layer 1,
    // which leaves room for a piece under or over the tile.
    void add(engine::Node* tile, IntCoord cells = {1, 1}) {
        const engine::Size size{cells.col * kPitch, cells.row * kPitch};
        if (next_.x + size.width > kSize.width) newRow();
        tile->setPosition(next_ + Vec2{size.width, -size.height} / 2.0f);
        auto* floor = engine::Sprite::createWithSpriteFrameName("img/tile_center.png");
        floor->setContentSize({float(cells.col * kCellSize), float(cells.row * kCellSize)});
        floor->setPosition(tile->getPosition());
        support::EngineTest::scene().addChild(floor);
        support::EngineTest::scene().addChild(tile, 1);
        next_.x += size.width;
        // The tallest tile of a row decides how far down the next row starts.
        rowHeight_ = std::max(rowHeight_, size.height);
    }

    // Resetting the height while reading it makes a second call on an empty row harmless: the
    // height is then 0 and y stays where it is.
    void newRow() { next_ = {kMargin, next_.y - std::exchange(rowHeight_, 0)}; }

private:
    static constexpr float kPitch = 80;
    static constexpr float kMargin = 12;

    Vec2 next_{kMargin, kSize.height - kMargin};
    float rowHeight_ = 0;
};

// The tile must already be in the scene, as the piece takes its parent and position. Dandelions
// and chests carry the piece in their slot; if the slot does not take it, it is laid on the sheet
// like the others. Layer 0 puts it under a lock or a furball, which stand on layer 1, and layer 2
// puts it over everything else.
void putPieceWith(TileSprite& tile, Colour colour) {
    TileSprite* piece = TileSprite::create(TileConst::Piece, colour);
    const TileConst kind = tile.getKind();
    if ((kind == TileConst::Dandelion || tiles::kChests.contains(kind)) && tile.addSlotChild(piece)) return;
    piece->setPosition(tile.getPosition());
    tile.getParent()->addChild(piece, kind == TileConst::Lock || tiles::kFurballs.contains(kind) ? 0 : 2);
}

class TileKinds : public support::BoardViewTest {
protected:
    /// Queues the state seven times on every tile, which takes any of them past its last level.
    void expectStepsToEnd(TileState state, TileStage* stage) {
        constexpr int kSteps = 7;
        const std::vector<Property> all = everyTile();
        // Sized once, before any callback is made, because the callbacks hold a reference to it
        // and count by index.
        std::vector<int> ended(all.size());
        // These references keep a tile alive when a step takes it out of the scene, so that it can
        // still be asked whether it is idle.
        std::vector<RefPtr<TileSprite>> sprites;
        for (std::size_t i = 0; i < all.size(); ++i) {
            // The butterfly's flight needs a record, and the colour bomb leaves after its first blast.
            if (isOneOf(all[i].kind, TileConst::Butterfly, TileConst::ColourBomb)) ended[i] = kSteps;
            TileSprite* tile = sprites.emplace_back(TileSprite::create(all[i]));
            scene().addChild(tile);
            TileAnimation step = TileAnimation().setCoord({4, 4}, {4, 5}).setColor(Colour::Green);
            step.stage = stage;
            step.setOnCompleted([&ended, i] { ++ended[i]; });
            // `queued` is a counter of its own, so a step that completes inside `addAnimation` and
            // raises `ended[i]` does not shorten the queue.
            for (int queued = ended[i]; queued < kSteps; ++queued) tile->addAnimation(state, step);
        }
        tickUntil([&] { return std::ranges::all_of(sprites, &TileSprite::isIdle); });
        for (std::size_t i = 0; i < all.size(); ++i) {
            // Equality catches a step that never reports its end as well as one that reports it
            // twice.
            EXPECT_EQ(ended[i], kSteps) << "kind " << int(all[i].kind) << ", state " << int(state);
            sprites[i]->removeFromParent();
        }
    }
};

TEST_F(TileKinds, EveryStepEndsAndAsksForNothingThatIsMissing) {
    open({"."});
    for (TileState state : kStates) expectStepsToEnd(state, &view().cells());
    EXPECT_THAT(missingArt(), IsEmpty());
}

TEST_F(TileKinds, EveryStepEndsWithNoSkeletonsAndNoBoard) {
    const support::Content content{{"art/moss.svg", R"(<svg sheet="infection"><svg id="a.png" size="2"/></svg>)"}};
    // Makes sure that no skeleton is to be had here; otherwise the loop would not test tiles
    // without one.
    ASSERT_FALSE(TileSprite::create(TileConst::Snow1)->getSpine());
    for (TileState state : kStates) expectStepsToEnd(state, nullptr);
}

// With THISTLEDOWN_SHOTS set, this draws docs/tiles.png.
TEST_F(TileKinds, EveryKindHasItsLook) {
    open({"E r> Z", "b>(1 . b>)1"});
    view().setVisible(false);
    // Frame and design resolution are the same, so a unit of the sheet is a pixel of the picture.
    engine::Viewport::instance().setFrameSize(ContactSheet::kSize);
    engine::Viewport::instance().setDesignResolution(ContactSheet::kSize, engine::Viewport::Fit::FixedWidth);
    scene().addChild(engine::ColorLayer::create({36, 80, 79, 255}));

    ContactSheet sheet;
    // Flowers wait here for a row of their own, as each takes two by two cells. Once one is in,
    // the loop also knows that the tiles that follow need a piece.
    std::vector<TileSprite*> flowers;
    std::size_t pieces = 0;
    for (const Property& property : everyTile()) {
        TileSprite* tile = TileSprite::create(property);
        EXPECT_TRUE(tile->getSpine() || tile->getTexture()) << "kind " << int(property.kind);
        if (tiles::kRafflesia.contains(property.kind)) {
            flowers.push_back(tile);
            continue;
        }
        sheet.add(tile);
        // The gates take their look from the board opened above, where cell 1,0 is on a belt. This
        // is why a board is opened although it is hidden.
        if (isOneOf(property.kind, TileConst::ConveyorPortalEnter, TileConst::ConveyorPortalExit)) {
            tile->initWithLogic({1, 0}, view().cells());
        }
        // The colours go round in turn, beginning with the first for the first tile that gets a
        // piece.
        if (!flowers.empty()) putPieceWith(*tile, kColours[pieces++ % kColours.size()]);
    }
    for (int level = 1; level <= tiles::kDigGround.size(); ++level) sheet.add(TileDigGround::create(level));
    for (int level = 1; level <= tiles::kDigJewels.size(); ++level) sheet.add(TileDigJewel::create(level));
    sheet.add(
        LinkedItemAnimation::createPortal(LinkedItemAnimation::kEntrance | LinkedItemAnimation::kExit, kCellSize));

    sheet.newRow();
    for (TileSprite* flower : flowers) sheet.add(flower, {2, 2});
    for (int shape = 1; shape <= 3; ++shape) {
        // Shapes 1, 2 and 3 stand for the kinds with the values 1, 3 and 5.
        const IntCoord cells = seaAnimalSize(static_cast<SeaAnimalKind>(2 * shape - 1));
        auto* animal = engine::Sprite::createWithSpriteFrameName("bubbles/wai_" + std::to_string(shape) + ".png");
        ASSERT_TRUE(animal);
        animal->setContentSize({float(cells.col * kCellSize), float(cells.row * kCellSize)});
        sheet.add(animal, cells);
    }
    tick();
    support::drawFrame();
    // Asked only after the frame is drawn, so that art first wanted while drawing counts too.
    EXPECT_THAT(missingArt(), IsEmpty());
}

}  // namespace
