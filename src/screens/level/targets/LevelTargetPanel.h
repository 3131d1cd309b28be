#pragma once

#include <vector>

#include "screens/level/targets/TargetBase.h"

/// The game screen's row of targets, with room for four. The icons are hidden until they are told to `showIcon`.
class LevelTargetPanel : public cc::CreateT<LevelTargetPanel, engine::Node> {
public:
    LevelTargetPanel();

    /// Only the first call counts.
    void setTargets(const std::vector<Target>& targets);
    /// Hands the update to the icon of that key, if one is still counting. A sea animal is given by its top left cell.
    void setTargetNumber(OrderKey key, TargetUpdate update, engine::Node& flyLayer,
                         const TargetBase::Done& onCompleted = {});
    /// Calls back, in a later tick, once no piece flies to an icon that is still counting. It replaces an earlier wait.
    void registerTargetFlyOverCallBack(std::function<void()> callback);

    /// Reveals every icon, as the goal's pop-up closes.
    void showIcons() const {
        for (TargetBase* icon : targetItems_) icon->showIcon();
    }
    /// The icons that are still counting, in the level's order. There may be none.
    const std::vector<TargetBase*>& targetItems() const { return targetItems_; }
    /// How many things are still to collect, and how many there were at the start.
    int getAllSurPlusNum() const;
    int totalTargetCount() const { return totalTargetCount_; }

private:
    cc::UIBase& row_;
    std::vector<TargetBase*> targetItems_;
    int totalTargetCount_ = 0;
    bool hasTargets_ = false;
};
