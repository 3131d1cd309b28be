#pragma once

#include "component/ui/UICustomBase.h"

namespace zun {

/// Offers a video for twice the coins: "doublecoin". It pays nothing itself: whoever opens it does so in its exit
/// delegate, which is emptied if the player declines.
class UIFormCoinDouble : public cc::UICustomBase {
public:
    explicit UIFormCoinDouble(cc::CustomControlCreateFuncParameters&& parameters) { initWith(std::move(parameters)); }

    void initWithCoin(int coins);
};

}  // namespace zun
