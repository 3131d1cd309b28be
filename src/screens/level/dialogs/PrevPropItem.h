#pragma once

#include "engine/scene/Node.h"

namespace cc {
class Spine;
class UIBase;
}  // namespace cc

namespace zun {
struct Prop;
}

/// One booster on the level-start form, which a tap chooses or clears. Nothing is paid until the level starts: one
/// that is not in stock only reserves its price in `GameData::reservedCoins`.
class PrevPropItem : public engine::Node {
public:
    /// The top level from which these boosters can be chosen.
    static constexpr int kUnlockLevel = 6;

    static PrevPropItem* create(const zun::Prop& prop) { return engine::make<PrevPropItem>(prop); }
    explicit PrevPropItem(const zun::Prop& prop);

    engine::Size getContentSize() const override;

    void setTouchEnable(bool enable);
    void addLock() { showLock(true); }
    void hideLock() { showLock(false); }
    /// Breaks the padlock open, and then hides the lock.
    void showUnLock();
    /// Shows a note for a few seconds, unless it is showing.
    static void showDiffHint(cc::UIBase* hint);

private:
    void buildLock();
    void showLock(bool locked);
    bool isChosen() const;
    void toggle();
    void showState();

    const zun::Prop& prop_;
    engine::RefPtr<cc::UIBase> control_;
    engine::RefPtr<cc::Spine> padlock_;
    int reservedCoins_ = 0;
};
