#pragma once

#include "common/tables/Goods.h"
#include "component/ui/UIBase.h"
#include "widgets/PluginTitle.h"

/// One reward of a panel: the item's picture and its amount, centred on the node.
class RewardItem : public cc::CreateT<RewardItem, engine::Node> {
public:
    explicit RewardItem(const zun::Goods& goods);

    const zun::Goods& getGoods() const { return goods_; }
    engine::Size getContentSize() const override;

    /// Hides the icon, and flies the reward into its slot of the bar.
    void fly(PluginTitle* title, PluginTitle::Done done, PluginTitle::Arrived arrived);

private:
    engine::RefPtr<cc::UIBase> layout_;
    zun::Goods goods_;
};
