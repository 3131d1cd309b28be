/*
 * Declares the layout-built icon that fills in what TargetBase leaves abstract. Its size is that
 * of the box it refers to, and it keeps the number on display apart from the base class's
 * remaining count.
 */
#pragma once

#include "screens/level/targets/TargetBase.h"

/// The icon for every kind of target, made from the layout "itemlist".
class OrderTarget : public TargetBase {
public:
    static OrderTarget* create() { return engine::make<OrderTarget>(); }

    OrderTarget();

    engine::Size getContentSize() const override { return box_.getContentSize(); }
    void setContentIcon(engine::Node* picture, int count) override;
    void setTargetNumber(const TargetUpdate& update, engine::Node& flyLayer, Done onCompleted) override;
    void showFinishAni() override;
    void initGoalPanel() override;
    void initTargetPanel() override;
    void initFailPanel() override;
    void showIcon() override;
    TargetBase* clone() const override;

private:
    void showCount(int count);
    void countDown();
    void fly(const TargetUpdate& update, engine::Node& flyLayer, Done onCompleted);

    // A reference, so the constructor has to bind it.
    cc::UIBase& box_;
    engine::Node* picture_ = nullptr;
    int shownCount_ = 0;
};
