/*
 * Covers two things in the state that the game's screens share: the level and map with which a
 * start begins, and the store's prices on labels. The first is read from the save at launch, so
 * the saved texts come before it; the second comes as JSON from the store and replaces a label's
 * own text only for products with a usable price.
 */
#include "player/GameData.h"

#include "component/ui/labels/UILabelBase.h"
#include "support/component/UiTest.h"
#include "support/player/PlayerTest.h"

namespace {

using SharedState = support::PlayerTest;

// A saved map is limited to those that exist: 11 comes back as 8, while the level is taken as it
// was saved.
TEST_F(SharedState, StartsAtThePlayersTopLevelOnAMapThatExists) {
    saveText("UserDefault_TopLevelId", "17");
    saveText("UserDefault_MapId", "11");
    launch();
    EXPECT_EQ(GameData::instance().levelId, 17);
    EXPECT_EQ(GameData::instance().mapId, 8);
}

using LocalPrices = support::UiTest;

TEST_F(LocalPrices, ReplaceTheTablesPriceOnlyWhereTheStoreGaveOne) {
    show("  - {name: price, text: ours, size: 100}");
    auto& label = element<cc::UILabelBase>("price");
    GameData& game = GameData::instance();
    game.addLocalPrices("[not json");
    // Only the entry "8" is usable. "08" is another spelling of the same number and must not
    // replace it, 104 isn't an object, and 105 has an amount but no text to show.
    game.addLocalPrices(R"({"8": {"price": "€3,49", "price_amount": 3.5, "currency": "EUR"}, "08": {"price": "later"},
                            "104": "no object", "105": {"price_amount": 2}})");

    // A caller may have no label to fill, and that has to pass without harm.
    game.showLocalPrice(PayType::PiggyBank, nullptr);
    for (const PayType payId : {PayType::FirstRevivePack, PayType::RevivePack}) {
        game.showLocalPrice(payId, &label);
        EXPECT_EQ(label.getString(), "ours");
    }
    game.showLocalPrice(PayType::PiggyBank, &label);
    EXPECT_EQ(label.getString(), "€3,49");
    // The amount is kept apart from the text: 3.5 comes from "price_amount" and isn't worked out
    // from "€3,49".
    EXPECT_EQ(game.localPrices[PayType::PiggyBank].amount, 3.5f);
}

}  // namespace
