/*
 * Checks that a control lying over a scroll view keeps the mouse wheel from it, and that a hidden
 * one does not.
 */
#include "component/ui/UIBase.h"
#include "engine/widgets/ScrollView.h"
#include "support/engine/EngineTest.h"

namespace cc {
namespace {

struct Backdrop : UIBase {
    Backdrop() { catchTouches(TouchCatching::Catch, -1); }
};

using WheelTest = support::EngineTest;

TEST_F(WheelTest, WhatBlocksTouchesBlocksTheWheel) {
    auto* map = add<engine::ScrollView>(engine::Size{720, 1280});
    map->setInnerContainerSize({720, 9000});
    const auto wheelScrolls = [&] {
        // Going back to the top first keeps an earlier scroll from counting.
        map->jumpToTop();
        engine::EventDispatcher::instance().queueWheel({300, 300}, {0, -1});
        tick(2);
        return map->getScrolledPercent() > 0;
    };

    auto* backdrop = add<Backdrop>();
    EXPECT_FALSE(wheelScrolls());
    backdrop->setVisible(false);
    EXPECT_TRUE(wheelScrolls());
    // A control with touches switched off still blocks the wheel.
    add<UIBase>()->setTouchEnable(false);
    EXPECT_FALSE(wheelScrolls());
}

}  // namespace
}  // namespace cc
