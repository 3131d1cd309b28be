/*
 * Checks that a moss tile picks the pictures of its four quarters by the moss around it, and picks
 * again when more moss joins. The fixture is the tile's stage as well as the test, so the tile
 * gets its board and its neighbours' sprites from here. Each test picture is as wide as its
 * number, which lets the widths of the quarters tell which pictures were chosen.
 */
#include "engine/render/SpriteFrameCache.h"
#include "support/board/TestBoard.h"
#include "support/component/Content.h"
#include "support/engine/EngineTest.h"
#include "tiles/TileSprite.h"
#include "tiles/TileStage.h"

namespace {

/// A board whose only sprite is one moss, at 1,1.
class TileSeams : public support::EngineTest, public TileStage {
protected:
    static constexpr IntCoord kCell{1, 1};

    GameBoardLogic& logic() const override { return board->board(); }
    engine::Node& boardNode() override { return scene(); }
    TileSprite* getTileSprite(IntCoord cell, ItemSpriteType) const override { return cell == kCell ? moss : nullptr; }
    TileSprite* findTileSprite(TileConst, ItemSpriteType) const override { return moss; }
    void replaceItemSprite(IntCoord, TileSprite&) override {}
    void flipItems(IntCoord, bool) override {}

    std::vector<float> quarters() const {
        std::vector<float> numbers;
        for (const engine::Node* quarter : moss->getChildren()) numbers.push_back(quarter->getContentSize().width);
        return numbers;
    }

    // No skeleton, and quarters that are as wide as their numbers.
    support::Content content{{"art/moss.svg", R"(<svg sheet="infection">
        <svg each="n in 3..22" id="infection/paved_$(n:02).png" size="$n"><circle r="30"/></svg></svg>)"}};
    std::unique_ptr<TestBoard> board;
    engine::RefPtr<TileSprite> moss;
};

TEST_F(TileSeams, AFloorOfQuartersJoinsItsLikeAndFollowsWhenThatSpreads) {
    board = std::make_unique<TestBoard>(Rows{". m .", "m m .", ". . ."}, BoardSetup{});
    moss = TileSprite::create(TileConst::Moss);
    EXPECT_TRUE(moss->isSheetLoadedHere());
    moss->initWithLogic(kCell, *this);
    EXPECT_THAT(quarters(), testing::ElementsAre(7, 14, 13, 22));

    // The board stays as it was; the cells that join come in the list. Cell 0,0 fills the corner
    // between two neighbours and 2,1 lies below the tile, so three quarters change, while the 14
    // at the top right has no new neighbour and stays.
    moss->seamlessAroundWithLogic({0, 0}, *this, ItemSpriteType::Moss, {{0, 0}, {2, 1}});
    EXPECT_THAT(quarters(), testing::ElementsAre(3, 14, 9, 16));
}

}  // namespace
