#pragma once

#include "component/ui/UIBase.h"

/// The player's gems and coins. It listens to nothing: its form connects the refresh events that it cares about.
/// The gems are at the origin, and the coins hang below them.
class GoldButtonGroup : public cc::CreateT<GoldButtonGroup, engine::Node> {
public:
    bool init();

    void refreshDiamond();
    void refreshCoin();
    /// Shows the coins as they would be after this change, unless that is fewer than none.
    void showStandbyTempCoin(int delta);
    /// Connects the two refreshes for as long as `form` is open. Each form has an event of its own for gems.
    void follow(cc::UIBase& form, const char* gemsEvent);

    /// The layout has it open the gem shop.
    cc::UIBase* getBuyButton() const;

private:
    engine::RefPtr<cc::UIBase> layout_;
};
