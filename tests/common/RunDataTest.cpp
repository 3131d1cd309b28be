/*
 * Compiles small YAML tables into a data file, has the singletons read it, and checks what the
 * typed tables answer, above all for missing rows, repeated keys and ids out of range. The RunData
 * tests each pass their own tables to load() and then ask runData<T>() for the result. The
 * ShippedTables tests launch the game instead and check rules that tie the tables to each other,
 * such as a booster having the icon of its stock item. Both groups read state held in singletons,
 * so the loading has to come before the first lookup.
 */
#include "common/tables/RD7sign.h"
#include "common/tables/RDEffectData.h"
#include "common/tables/RDGamePlayConfig.h"
#include "common/tables/RDItemData.h"
#include "common/tables/RDMapData.h"
#include "common/tables/RDMapGiftData.h"
#include "common/tables/RDPropData.h"
#include "common/tables/RDShop.h"
#include "common/tables/RDTeachData.h"
#include "component/editorData/EditorDataManager.h"
#include "player/offers/TreatManager.h"
#include "support/component/Content.h"
#include "support/player/PlayerTest.h"

namespace {

using namespace zun;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class RunData : public support::EngineTest {
protected:
    /// The goods table has the rows "gems" and "mallets".
    static void load(support::SourceFiles tables) {
        // The order of these rows counts, because sign-in days name goods by row index: gems is 0
        // and mallets is 1. The cells are the item and then the count, so [5, 2] must come out
        // equal to kMallets.
        tables["tables/goods.yaml"] =
            "{id: 9, columns: {item: int, count: int}, rows: {gems: [0, 5], mallets: [5, 2]}}";
        // This object ends with load(), so whatever needs the compiled file must read it before
        // then.
        const support::Content content(tables);
        cc::EditorDataManager::instance().initGameDataWithFile("gamedata.bin");
        RunDataManager::instance().initDatas();
    }

    static constexpr Goods kGems{ItemType::Gems, 5};
    static constexpr Goods kMallets{ItemType::Mallet, 2};
};

// With only the goods table there, lookups that return a pointer give null, while the sign-in day
// gives an empty list. The fall speeds differ from both, since they keep a usable default.
TEST_F(RunData, MissingTablesAnswerWithNothing) {
    load({});
    EXPECT_EQ(runData<RDMapData>().getMapById(0), nullptr);
    EXPECT_EQ(runData<RDPropData>().getProp("Order", PropId::Hammer), nullptr);
    EXPECT_EQ(runData<RDShop>().getGoodsList(PayType::FirstGemPack), nullptr);
    EXPECT_THAT(runData<RD7sign>().getRewardByday(0), IsEmpty());
    EXPECT_GT(runData<RDGamePlayConfig>().fallSpeeds().fallStartSpeed, 0) << "or no level could ever settle";
}

// The first row fills its columns by position and the second by name, leaving out all but three.
// The number in column j is what PropId is matched with, so 10004 is found as Hammer.
TEST_F(RunData, ABoosterStandsInEachOfItsModes) {
    load({{"tables/boosters.yaml", R"(
        id: 4
        columns: {a: text, b: int, c: pair, d: pair, e: text, f: pair, g: text, h: int, i: pair, j: int, k: int,
                  l: text, m: pair, n: int, o: int}
        rows:
          - [Mallet, 6, [1, 2], [3, 4], Smash, [5, 6], "Classic;;Order", 1, [7, 8], 10004, 5, dust, [9, 10], 7, 15]
          - {a: Swap, g: Order, j: 10002})"}});
    // "Classic;;Order" lists the mallet under both modes in spite of the empty part, and Swap
    // names Order alone. Classic therefore holds one booster and Order ends with the later row.
    const auto& props = runData<RDPropData>();
    EXPECT_THAT(*props.getPropsByMode("Classic"), SizeIs(1));
    EXPECT_EQ(props.getPropsByMode("Order")->back().name, "Swap");
    // A mode without rows and a booster that is not in an existing mode both answer null.
    EXPECT_EQ(props.getProp("DigMove", PropId::Hammer), nullptr);
    EXPECT_EQ(props.getProp("Classic", PropId::ForceSwap), nullptr);

    const Prop& mallet = *props.getProp("Order", PropId::Hammer);
    EXPECT_EQ(std::tuple(mallet.price, mallet.priceOfThree, mallet.unlockLevel, mallet.stockId, mallet.useParticles),
              std::tuple(6, 15, 7, ItemType::Mallet, "dust"));
    // A pair is a class id followed by an action id, so the five pairs of the row give back their
    // second numbers.
    EXPECT_THAT((std::array{mallet.icon.actionId, mallet.useAnimation.actionId, mallet.shopIcon.actionId,
                            mallet.shopBanner.actionId, mallet.lockIcon.actionId}),
                ElementsAre(2, 4, 6, 8, 10));
}

// For a repeated key most tables keep the last row: effect "pop" ends with class 2 and teach entry
// 4 with index 2. Treats keep the first, so level 9 has 30 minutes and not 60.
TEST_F(RunData, ALaterRowReplacesOneWithTheSameKeyExceptInTheTreat) {
    load({{"tables/effects.yaml", "{id: 2, columns: {a: text, b: pair}, rows: [[pop, [1, 1]], [pop, [2, 3]]]}"},
          {"tables/teach.yaml", "{id: 12, columns: {a: short, b: short}, rows: [[4, 1], [4, 2]]}"},
          {"tables/treats.yaml",
           "{id: 14, columns: {a: int, b: int}, rows: [{a: 9, b: 30, links: [goods/gems]}, [9, 60]]}"},
          {"tables/shop.yaml", R"(
            id: 11
            columns: {a: text, b: int, c: int, d: int, e: int}
            rows: [{a: old, e: 1, links: [goods/gems]}, {a: new, e: 1, links: [goods/mallets, goods/gems]}])"}});
    EXPECT_EQ(runData<RDEffectData>().getEffectByName("pop")->animation.classId, 2);
    EXPECT_EQ(runData<RDTeachData>().getTeachData(4)->teachIndex, 2);
    const ShopItem& pack = *runData<RDShop>().getItemById(PayType::FirstGemPack);
    EXPECT_EQ(pack.price, "new");
    EXPECT_EQ(pack.icon.actionId, -1) << "its column holds no pair";
    // Goods come in the order of the row's links, not in that of the goods table.
    EXPECT_THAT(*runData<RDShop>().getGoodsList(PayType::FirstGemPack), ElementsAre(kMallets, kGems));

    // The treats are read by their own manager, which has to be told to load after the tables are
    // in place.
    TreatManager::instance().loadEditorData();
    EXPECT_EQ(TreatManager::instance().getTreatDataByLevel(9).minutes, 30);
    EXPECT_THAT(TreatManager::instance().getTreatDataByLevel(9).rewards, ElementsAre(kGems));
}

TEST_F(RunData, SignInDaysSkipRowsThatDoNotExist) {
    load({{"tables/sign_in.yaml", R"({id: 10, columns: {a: text}, rows: [["1;7;-1;0"]]})"}});
    // Of "1;7;-1;0" the indices 7 and -1 match no goods row and are dropped. The others keep their
    // order, so row 1, the mallets, comes before row 0.
    EXPECT_THAT(runData<RD7sign>().getRewardByday(0), ElementsAre(kMallets, kGems));
    for (const int day : {-1, 1, 7}) EXPECT_THAT(runData<RD7sign>().getRewardByday(day), IsEmpty());
}

TEST_F(RunData, MapsAndGiftsAreFoundByLevel) {
    load({{"tables/maps.yaml", "{id: 3, columns: {a: int, b: text, c: int}, rows: [[0, x, 20], [1, y, 30]]}"},
          {"tables/gifts.yaml", "{id: 13, columns: {a: int, b: int}, rows: [[12, 15], [20, 24]]}"}});
    // The answer is the sum of the level counts of all earlier maps: 0 for map 0, 20 for map 1,
    // and 20 + 30 = 50 for map 2. Ids past the end get the full sum and a negative id gets 0.
    for (const auto& [map, levels] : {std::pair{-1, 0}, {0, 0}, {1, 20}, {2, 50}, {5, 50}}) {
        EXPECT_EQ(runData<RDMapData>().getLevelIdByMapId(map), levels);
    }
    const auto& gifts = runData<RDMapGiftData>();
    EXPECT_THAT(gifts.getMapGiftListByLessOpenLevel(11), IsEmpty());
    // The limit is inclusive, so level 20 finds the gift that opens at 20 as well as the one at
    // 12.
    EXPECT_THAT(gifts.getMapGiftListByLessOpenLevel(20), SizeIs(2));
    EXPECT_THAT(gifts.getMapGiftListByEqualOpenLevel(20), SizeIs(1));
    EXPECT_EQ(gifts.getMapGiftByEqualStandLevel(24)->openLevel, 20);
    // 20 is an open level only; the stand levels are 15 and 24.
    EXPECT_FALSE(gifts.hasMapGiftListByEqualStandLevel(20));
}

/// What the code takes for granted of content/tables.
class ShippedTables : public support::PlayerTest {
protected:
    ShippedTables() { launch(); }

    // Both bounds are inclusive, and each entry must name an item that exists and give at least
    // one of it.
    static void expectRealGoods(const std::vector<Goods>& list, std::size_t fewest, std::size_t most) {
        EXPECT_GE(list.size(), fewest);
        EXPECT_LE(list.size(), most);
        for (const Goods& goods : list) {
            EXPECT_NE(runData<RDItemData>().getItemById(goods.id), nullptr);
            EXPECT_GT(goods.count, 0);
        }
    }
};

TEST_F(ShippedTables, ItemsFallExactlyAsTheyDoInTheSimulator) {
    const auto numbers = [](const FallSpeeds& s) {
        return std::array{s.fallStartSpeed, s.fallAcceleration, s.fallMaxSpeed, s.passStartSpeed};
    };
    // The speeds are compared with a default-built FallSpeeds, which a table that was never read
    // might match as well. A revision above 0 rules that out.
    ASSERT_GT(runData<RDGamePlayConfig>().revision(), 0) << "the table was not read";
    EXPECT_EQ(numbers(runData<RDGamePlayConfig>().fallSpeeds()), numbers({}));
}

TEST_F(ShippedTables, EveryPlayableModeHasEveryBooster) {
    using enum GameModeId;
    for (const GameModeId mode : {ClassicMoves, DropDown, LightUp, DigMove, Order, SeaOrder}) {
        // The enum value serves as the index, so allGameMode has to stay in the order of
        // GameModeId.
        const std::string_view name = allGameMode[static_cast<std::size_t>(mode)];
        const auto* inBar = runData<RDPropData>().getPropsByMode(name);
        const auto* atStart = runData<RDPrevPropData>().getPropsByMode(name);
        ASSERT_TRUE(inBar && atStart) << name;
        for (const Prop& prop : *inBar) EXPECT_LT(prop.priceOfThree, 3 * prop.price) << prop.name;
        for (const auto* props : {inBar, atStart}) {
            for (const Prop& prop : *props) {
                const Item* item = runData<RDItemData>().getItemById(prop.stockId);
                EXPECT_TRUE(isBooster(prop.stockId) && item && item->icon == prop.icon) << prop.name;
                EXPECT_GE(prop.lockIcon.classId, 0) << prop.name;
            }
        }
    }
}

TEST_F(ShippedTables, RewardsFitTheFormsThatShowThem) {
    for (int day = 0; day < RD7sign::kDays; ++day) expectRealGoods(runData<RD7sign>().getRewardByday(day), 1, 2);
    // Without stages the loop below would check nothing and still pass.
    ASSERT_FALSE(TreatManager::instance().stages().empty());
    for (const auto& [level, stage] : TreatManager::instance().stages()) expectRealGoods(stage.rewards, 2, 2);
    for (const MapGift& gift : runData<RDMapGiftData>().getMapGiftList()) expectRealGoods(gift.rewards, 1, 3);
}

TEST_F(ShippedTables, EveryPackInTheShopHoldsTheGemsThatItShows) {
    using enum PayType;
    for (const auto& [first, last] : {std::pair{FirstGemPack, LastGemPack}, {FirstBundle, LastBundle}}) {
        // Every number between the two ends must have a pack, so a gap in the ids fails here.
        for (int id = static_cast<int>(first); id <= static_cast<int>(last); ++id) {
            const ShopItem* pack = runData<RDShop>().getItemById(PayType{id});
            ASSERT_NE(pack, nullptr) << id;
            // Gems pile up from pack to pack, so only the difference tells what this one gave.
            const int before = user().gems();
            user().addItems(*runData<RDShop>().getGoodsList(PayType{id}));
            EXPECT_EQ(user().gems() - before, pack->amount) << id;
        }
    }
}

}  // namespace
