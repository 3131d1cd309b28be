#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/tables/Goods.h"
#include "common/tables/RD7sign.h"
#include "component/ui/UICustomBase.h"
#include "widgets/MapSaleProductType.h"

namespace zun {

struct Item;

/// Where a list of rewards comes from. The pop-up is the same for all.
enum class TipFlag { DoubledSignIn = 0, SignIn = 2 };

/// The pop-up that hands rewards out: on Collect they fly to the player, and it closes. It grants nothing itself.
/// Open it, then call one of `initWithItem`, `initWithItemEx` and `flyMapIcon`.
///
///     if (auto* tip = cc::popUp<UIFormItemTip>(UIFormItemTip::kName)) tip->initWithItem(gems, 10, grantThem);
class UIFormItemTip : public cc::CreateSimpleT<UIFormItemTip, cc::UICustomBase> {
public:
    static constexpr auto kName = "tips_1";

    explicit UIFormItemTip(cc::CustomControlCreateFuncParameters&& parameters);

    /// Opens the pop-up for one reward. Null if it can't be built.
    static UIFormItemTip* show(const Goods& reward, std::function<void()> callback = {});

    /// The callback runs near the end of the flight, half a second before the pop-up closes.
    void initWithItem(const Item* item, int count, std::function<void()> callback);
    /// There is room for two rewards; with none or more, there is only the button.
    void initWithItemEx(const std::vector<SignReward>& rewards, TipFlag flag);
    /// Shows off a new offer's button, flies it to that element of the map, and closes.
    void flyMapIcon(MapSaleProductType type, const std::string& slotName);

    /// Runs once the pop-up has gone.
    void setTipOnExit(const std::function<void()>& callback) { setOnExitCallback(callback); }

private:
    void offer(const std::vector<Goods>& rewards, std::function<void()> callback);
    void collect(const std::vector<Goods>& rewards, const std::function<void()>& callback);
    /// These return how long the flight takes.
    float flyEx(const Goods& reward, const std::string& fromNode);
    float flyCurrency(const Goods& reward, engine::Vec2 start, engine::Vec2 target);
    float flyToBag(ItemType id, engine::Vec2 start, engine::Vec2 target);
    /// A point of an element, in the pop-up's space; the origin if there is no such element.
    engine::Vec2 pointOf(const std::string& element, engine::Vec2 offset = {0, 0});
};

}  // namespace zun
