#pragma once

/// What the store sells. The special packs have ids of their own, which the web service gives them.
enum class PayType {
    FirstGemPack = 1,  ///< The shop's list of plain gems runs from here...
    LastGemPack = 7,   ///< ...to here.
    PiggyBank = 8,
    FirstRevivePack = 104,
    RevivePack = 105,
    FirstPurchasePack = 106,
    FirstBundle = 110,  ///< The shop's list of gems with boosters runs from here...
    LastBundle = 115,   ///< ...to here.
};
