/*
 * Shows the player's picture over a level button, inside the map's scrolling container. Its
 * position is worked out from a level number both when it is built and when it walks, so both ends
 * of the walk use the same offset.
 */
#include "screens/map/entry/MapAvatar.h"

#include "component/animation/Spine.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/ScrollView.h"
#include "screens/map/ScrollMap.h"
#include "screens/map/Steps.h"
#include "widgets/Avatar.h"

namespace {

namespace act = engine::act;

constexpr auto kPictureSlot = "fbhead";
constexpr float kPictureWidth = 100;
constexpr engine::Vec2 kFromButton{-5, 80};
constexpr float kScale = 0.8f;
constexpr int kZ = 1000;
constexpr float kFadeSeconds = 0.2f;
constexpr float kWalkSeconds = 0.6f;

}  // namespace

MapAvatar::MapAvatar(ScrollMap& map, int level) : map_(map), iconSpine_(cc::Spine::create("player")) {
    setName(kName);
    setScale(kScale);
    // MapEntry hides the avatar by setting this node's opacity to 0, and runIcon() fades it in.
    // Without the cascade, the animation below it would ignore both.
    setCascadeOpacityEnabled(true);
    setPosition(getIconPositionWithLevel(level));
    mapSteps::loop(iconSpine_, "player_stand_03");
    addChild(iconSpine_);
    refreshPicture();
    map.view().getInnerContainer()->addChild(this, kZ);
}

void MapAvatar::refreshPicture() {
    if (!iconSpine_) return;
    // The old picture goes first, or repeated refreshes would pile up in the slot.
    iconSpine_->removeSlotAllChildren(kPictureSlot, Cleanup::Yes);
    if (auto* picture = zun::createAvatarPicture(kPictureWidth)) iconSpine_->addSlotChild(kPictureSlot, picture);
}

void MapAvatar::runIcon(int level, std::function<void()> onArrival) {
    auto* walk = act::ease(engine::Ease::QuintInOut, act::moveTo(kWalkSeconds, getIconPositionWithLevel(level)));
    // Arrival comes after 0.2 seconds of fading and 0.6 of walking.
    runAction(act::sequence({act::fadeIn(kFadeSeconds), walk, act::call(std::move(onArrival))}));
}

// A button at (300, 500) puts the avatar at (295, 580).
engine::Vec2 MapAvatar::getIconPositionWithLevel(int level) const {
    return map_.getButtonPositionAtMapWithLevel(level) + kFromButton;
}
