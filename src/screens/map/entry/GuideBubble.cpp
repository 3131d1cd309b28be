/*
 * Offers a teaching level on the first page in two stages, a bubble and then a play button. The
 * constructor places the bubble's control and starts its animation; a tap leads to burst(), which
 * scrolls down, plays the bubble's end and adds the button, whose tap reaches play(). If a control
 * is missing, the chain moves on to the next stage, so that the player can still get to the level.
 */
#include "screens/map/entry/GuideBubble.h"

#include <fmt/core.h>

#include <algorithm>

#include "common/SceneSwitch.h"
#include "component/animation/Spine.h"
#include "component/ui/UIManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/MissingAssets.h"
#include "engine/widgets/ScrollView.h"
#include "player/GameData.h"
#include "screens/map/ScrollMap.h"
#include "screens/map/Steps.h"
#include "screens/map/pages/TileMap.h"

namespace {

namespace act = engine::act;

constexpr auto kLayout = "maplist";
constexpr auto kBubbleControl = "or17";
constexpr auto kBubbleHolder = "or19";
constexpr auto kBubbleButton = "bt2";
constexpr auto kFinger = "or18";
constexpr auto kPlayControl = "or20";
constexpr auto kPlayButton = "bt3";

constexpr auto kAnchorGroup = "guideButton";
constexpr int kZ = 6000;
/// After the loops of the bubbles themselves come those of what is left of them, one for each of levels 2 to 5.
constexpr int kLastBubbleLoop = 4;

constexpr float kSecondsBeforeFinger = 2.5f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kScrollSeconds = 0.5f;

void fadeIn(engine::Node* node, float delay) {
    if (!node) return;
    // The node is visible but fully transparent while the delay runs, so the delay does not hide
    // it from code that checks visibility.
    node->setVisible(true);
    node->setOpacity(0);
    node->runAction(act::sequence({act::delay(delay), act::fadeIn(kFadeSeconds)}));
}

}  // namespace

// Level 2 is step 1, and so uses the anchor "bt1" and the animations "show_01", "stand_01" and
// "dead_01".
GuideBubble::GuideBubble(ScrollMap& map, int level, std::function<void()> onShown)
    : map_(map), level_(level), step_(level - 1) {
    map.firstPage().getTiledMap().addChild(this, kZ);
    cc::UIBase* control = addControl(kBubbleControl, fmt::format("bt{}", step_));
    if (!control) {
        // The level is offered all the same.
        onShown();
        scrollToPlayButton();
        // No tap has come yet, so unlike in burst() a missing button does not start the level.
        addPlayButton();
        return;
    }

    auto* bubble = cc::Spine::create("guide_bubble");
    // bubble_ is set only if the holder took the animation; otherwise it stays null.
    if (control->addToElement(kBubbleHolder, bubble)) bubble_ = bubble;
    mapSteps::playOnce(bubble_, fmt::format("show_0{}", step_), [this, onShown = std::move(onShown)] {
        mapSteps::loop(bubble_, fmt::format("stand_0{}", step_));
        onShown();
    });
    fadeIn(control->find(kFinger), kSecondsBeforeFinger);
    control->onTap(kBubbleButton, [this, control] {
        // Hidden first, so that a second tap cannot burst the bubble again and add another play
        // button.
        control->hideElement(kBubbleButton);
        burst();
    });
}

cc::UIBase* GuideBubble::addControl(const char* name, const std::string& anchor) {
    cc::UIBase* control = cc::UIManager::instance().createUIControlByName(kLayout, name);
    if (control) control->setHomePosition(map_.firstPage().getAnimationPosInTileMap(kAnchorGroup, anchor));
    addChild(control);
    return control;
}

void GuideBubble::scrollToPlayButton() {
    map_.view().scrollToBottom(kScrollSeconds, engine::ScrollView::Pace::Steady);
}

void GuideBubble::burst() {
    scrollToPlayButton();
    mapSteps::playOnce(bubble_, fmt::format("dead_0{}", step_), [this] {
        // Level 2 gives 4 + 1, "stand_05", and level 5 gives "stand_08". The lower bound keeps
        // step 0 from landing on "stand_04", which is a bubble's own loop.
        mapSteps::loop(bubble_, fmt::format("stand_0{}", kLastBubbleLoop + std::max(step_, 1)));
        // The tap on the bubble was the player's choice, so without a button it starts the level itself.
        if (!addPlayButton()) play();
    });
}

bool GuideBubble::addPlayButton() {
    // The step follows a fixed "bt1", so step 3 stands at "bt13", while its bubble stood at "bt3".
    cc::UIBase* control = addControl(kPlayControl, fmt::format("bt1{}", step_));
    cc::UIBase* button = control ? control->find(kPlayButton) : nullptr;
    if (!button) {
        if (control)
            engine::MissingAssets::instance().report(fmt::format("{}/{}/{}", kLayout, kPlayControl, kPlayButton),
                                                     "no such control");
        return false;
    }
    fadeIn(button, 0);
    control->onTap(kPlayButton, [this, button] {
        // One tap is enough; the button goes dead before the scene changes.
        button->setEnableUserTouch(false);
        play();
    });
    return true;
}

void GuideBubble::play() const {
    // The choice travels through GameData and not through the call below, so it has to be stored
    // first.
    GameData::instance().levelId = level_;
    zun::enterToNextScene(zun::GameState::Level);
}
