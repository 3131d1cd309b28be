#pragma once

#include <functional>

#include "component/ui/UIBase.h"

namespace zun {
struct Prop;
}

/// How a booster's use is paid for.
enum class UsePropsType { Free = 1, Owned = 2, Timed = 3 };

/// One button of the booster bar: the booster and how many the player has, or a lock until its level is reached.
class PropItem : public cc::CreateT<PropItem, engine::Node> {
public:
    using UseCallback = std::function<void(const zun::Prop&, UsePropsType)>;

    /// The booster is a row of the run-data table.
    explicit PropItem(const zun::Prop& prop);

    const zun::Prop& prop() const { return prop_; }
    bool isLocked() const { return isLocked_; }
    /// Called when it is tapped, unless it is locked.
    void setUseCallback(UseCallback callback) { onUse_ = std::move(callback); }

    engine::Size getContentSize() const override;
    engine::Vec2 getWorldPos() const;
    void setTouchEnable(bool enable);
    void showFinger();
    void hideFinger();
    /// The count, or the sign to buy more, at the button's corner. Null if the layout has none.
    engine::Node* badges() const;

private:
    void showCount();

    const zun::Prop& prop_;
    cc::UIBase& control_;
    bool isLocked_;
    UseCallback onUse_;
};
