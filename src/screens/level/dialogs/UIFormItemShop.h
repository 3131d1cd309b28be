#pragma once

#include "component/ui/UICustomBase.h"

namespace zun {

struct Prop;

/// Sells one booster of the bar, singly or in threes, for gems: "item_shop".
class UIFormItemShop : public cc::UICustomBase {
public:
    explicit UIFormItemShop(cc::CustomControlCreateFuncParameters&& parameters) { initWith(std::move(parameters)); }

    void initWithProp(const Prop& booster);

    /// From here on nothing is sold.
    void runOutActionBy(const ActionWrap& wrap) override;

private:
    void addCurrency();
    void buy(const Prop& booster, int count, int price);

    bool closing_ = false;
};

}  // namespace zun
