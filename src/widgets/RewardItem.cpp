/*
 * Puts an item's picture and amount into a copied layout part and keeps the goods for the flight.
 * `fly` only picks the slot by the item's kind; the bar then reads the goods back through
 * `getGoods` and hides this node.
 */
#include "widgets/RewardItem.h"

#include "widgets/ItemLooks.h"
#include "widgets/LayoutPart.h"

namespace {

constexpr auto kLayout = "reward_icon";
constexpr auto kWidget = "or14";
constexpr auto kPictureHolder = "tb11";
constexpr auto kAmountLabel = "tb12";

constexpr float kPictureScale = 0.8f;

}  // namespace

RewardItem::RewardItem(const zun::Goods& goods) : layout_(&addLayoutPart(*this, kLayout, kWidget)), goods_(goods) {
    engine::Node* picture = itemLooks::icon(goods.id, kPictureScale);
    // Without a picture the amount is not set either.
    if (!picture) return;
    layout_->addToElement(kPictureHolder, picture);
    layout_->setLabel(kAmountLabel, itemLooks::amountText(goods));
}

engine::Size RewardItem::getContentSize() const {
    // Reports the size of the part, so that whoever arranges these nodes gets the size of what is
    // seen.
    return layout_->getContentSize();
}

void RewardItem::fly(PluginTitle* title, PluginTitle::Done done, PluginTitle::Arrived arrived) {
    switch (goods_.id) {
        case ItemType::Gems: return title->flyToDiamond(this, std::move(done), std::move(arrived));
        case ItemType::Coins: return title->flyToCoin(this, std::move(done), std::move(arrived));
        case ItemType::UnlimitedLives: return title->flyToLife(this, std::move(done), std::move(arrived));
        // Whatever has no balance of its own in the bar goes to the bag.
        default: return title->flyToBag(this, std::move(done), std::move(arrived));
    }
}
