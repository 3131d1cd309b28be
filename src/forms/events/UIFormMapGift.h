#pragma once

#include <functional>
#include <vector>

#include "component/ui/UICustomBase.h"

class PluginTitle;
class RewardItem;

namespace zun {

/// The gift from a chest on the map. The player opens the box and collects what was in it; each reward is granted as
/// it lands among the balances, and the form closes after the last. Open it, then call `initRewardPanel`.
class UIFormMapGift : public cc::CreateSimpleT<UIFormMapGift, cc::UICustomBase> {
public:
    explicit UIFormMapGift(cc::CustomControlCreateFuncParameters&& parameters);
    ~UIFormMapGift() override;

    /// Fills the box with the gift that stands on this level. If there is none, it stays empty.
    void initRewardPanel(int level);

private:
    void openBox();
    void showRewards();
    void collect();
    void fly(const std::function<void()>& done);

    engine::RefPtr<PluginTitle> title_;
    std::vector<engine::RefPtr<RewardItem>> rewardIcons_;
};

}  // namespace zun
