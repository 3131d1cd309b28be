#pragma once

#include <functional>

#include "component/ui/UIBase.h"

class RewardItem;

/// The strip of balances over a reward form, into which collected rewards fly. It is laid out for the whole screen:
/// add it to the form at (0, 0). It grants nothing; its balances follow the profile.
///
///     icon->fly(title, [goods] { grant(goods); }, [this](int landed) { if (landed == rewardCount) close(); });
class PluginTitle : public cc::CreateT<PluginTitle, engine::Node> {
public:
    /// The first copy of the picture has reached the slot: the moment to grant the reward. Not called for nothing.
    using Done = std::function<void()>;
    /// The last copy has. It is told how many rewards have landed in this bar by now.
    using Arrived = std::function<void(int flightCount)>;

    bool init();

    // `RewardItem::fly` picks the right one.
    void flyToDiamond(RewardItem* item, Done done, Arrived arrived);
    void flyToCoin(RewardItem* item, Done done, Arrived arrived);
    void flyToLife(RewardItem* item, Done done, Arrived arrived);
    void flyToBag(RewardItem* item, Done done, Arrived arrived);

    // Each lights a slot up, as a flight to it does.
    void runDiamondEnterAction();
    void runCoinEnterAction();
    void runLifeEnterAction();
    void runBagEnterAction();

    struct Slot;

private:
    void initUI();
    void lightUp(const Slot& slot);
    void fly(const Slot& slot, RewardItem& item, const Done& done, const Arrived& arrived);
    void countFlight(const Arrived& arrived);

    engine::RefPtr<cc::UIBase> form_;
    int flightCount_ = 0;
};
