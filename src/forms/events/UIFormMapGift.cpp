/*
 * Leads the player from a closed box to granted rewards. `initRewardPanel` makes the icons,
 * `openBox` plays the opening, `showRewards` brings up the panel and the collect button, and
 * `collect` sends the icons flying. The icons in `rewardIcons_` are also the list of what is
 * granted: each carries its own goods and hands them over through its flight.
 */
#include "forms/events/UIFormMapGift.h"

#include "common/tables/RDMapGiftData.h"
#include "component/animation/AniPlayer.h"
#include "component/particles/ExtendParticleDataManager.h"
#include "component/particles/ParticleGroup.h"
#include "component/ui/controls/UIAniBox.h"
#include "player/profile/UserManager.h"
#include "widgets/RewardItem.h"

namespace zun {
namespace {

constexpr auto kCollectButton = "bt1";
constexpr auto kOpenButton = "bt2";
constexpr auto kClosedBox = "or7";
constexpr auto kOpeningBox = "or24";
constexpr auto kRewardPanel = "tb3";

constexpr struct {
    const char* place;
    const char* particles;
} kConfetti[] = {{"or5", "test_payment_left"}, {"or6", "test_payment_right"}};

constexpr int kTitleZ = 100;
constexpr float kIconGap = 40;

float iconX(float index, float count, float width) {
    const float rowWidth = count * width + (count - 1) * kIconGap;
    const float first = -(count - 1) / 2 * rowWidth / count;
    return first + index * (width + kIconGap);
}

}  // namespace

UIFormMapGift::UIFormMapGift(cc::CustomControlCreateFuncParameters&& parameters) {
    initWith(std::move(parameters));
    title_ = PluginTitle::create();
    addChild(title_, kTitleZ);
    onTap(kOpenButton, [this] { openBox(); });
    onTap(kCollectButton, [this] { collect(); });
}

UIFormMapGift::~UIFormMapGift() = default;

void UIFormMapGift::initRewardPanel(int level) {
    // With no gift there are no icons, and collecting then closes the form without granting
    // anything. Call this once: a second call would add its icons to the first ones, and both sets
    // would be granted.
    const MapGift* gift = runData<RDMapGiftData>().getMapGiftByEqualStandLevel(level);
    if (!gift) return;

    const auto count = static_cast<float>(gift->rewards.size());
    for (const Goods& goods : gift->rewards) {
        RewardItem* icon = RewardItem::create(goods);
        const auto index = static_cast<float>(rewardIcons_.size());
        icon->setPosition({iconX(index, count, icon->getContentSize().width), 0});
        if (addToElement(kRewardPanel, icon)) rewardIcons_.emplace_back(icon);
    }
}

void UIFormMapGift::openBox() {
    hideElement(kOpenButton);
    hideElement(kClosedBox);
    for (const auto& [place, particles] : kConfetti) {
        addToElement(place, cc::ExtendParticleDataManager::instance().createParticleGroupByName(particles));
    }

    auto* box = find<cc::UIAniBox>(kOpeningBox);
    // Without an opening animation there is no end to wait for, so the rewards appear at once and
    // the player can still collect.
    if (!box || !box->getAniPlayer()) return showRewards();
    box->setVisible(true);
    box->reset();
    box->getAniPlayer()->setPlayOverFunction([this] { showRewards(); });
}

void UIFormMapGift::showRewards() {
    showElement(kCollectButton);
    showElement(kRewardPanel);
    if (cc::UIBase* panel = find(kRewardPanel)) panel->runEnterAction();
}

void UIFormMapGift::collect() {
    // Hidden before the flight starts, as a second tap would send the same icons off again and
    // grant them twice.
    hideElement(kCollectButton);
    fly([this] { runOutAction(); });
}

void UIFormMapGift::fly(const std::function<void()>& done) {
    if (rewardIcons_.empty() || !title_) return done();

    // With three icons, `done` runs on the call that reports 3; calls with 1 or 2 do nothing.
    const auto arrived = [done, count = std::ssize(rewardIcons_)](int landed) {
        if (landed == count) done();
    };
    for (RewardItem* icon : rewardIcons_) {
        // Holds its own copy of the goods, so the grant doesn't depend on the icon.
        const auto grant = [goods = icon->getGoods()] { UserManager::instance().addItem(goods.id, goods.count); };
        icon->fly(title_, grant, arrived);
    }
}

}  // namespace zun
