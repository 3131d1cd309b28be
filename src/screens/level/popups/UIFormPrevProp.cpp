#include "screens/level/popups/UIFormPrevProp.h"

#include <array>

#include "board_view/GameBoardServices.h"
#include "component/animation/Spine.h"
#include "engine/nodes/Sprite.h"

namespace zun {
namespace {

constexpr auto kAnimationHolder = "tb1";
constexpr auto kDropEvent = "fall";
/// By how many boosters there are. Each is followed by the booster's place, from 1.
constexpr std::array kSlotPrefixes{"single_", "double_", "triple_"};

engine::Sprite* createPicture(PropId booster) {
    // The player chose these two as one, under one picture.
    const PropId pictured = booster == PropId::StartWrap ? PropId::StartLine : booster;
    return engine::Sprite::create("img/item_" + std::to_string(static_cast<int>(pictured)) + ".png");
}

}  // namespace

UIFormPrevProp::UIFormPrevProp(cc::CustomControlCreateFuncParameters&& parameters) {
    initWith(std::move(parameters));
}

void UIFormPrevProp::showPropAni(std::function<void()> done) {
    const std::vector<PropId> boosters = GameBoardServices::instance().selectedPrevProps();
    const std::size_t count = std::min(boosters.size(), kSlotPrefixes.size());
    auto* arrival = count > 0 ? cc::Spine::create("exitem_show") : nullptr;
    if (!addToElement(kAnimationHolder, arrival)) {
        removePopUp();
        return done();
    }

    for (std::size_t i = 0; i < count; ++i) {
        arrival->addSlotChild(kSlotPrefixes[count - 1] + std::to_string(i + 1), createPicture(boosters[i]));
    }
    arrival->setAnimation(0, "show_0" + std::to_string(count), false);
    arrival->setCompleteListener([this](cc::TrackEntry*) { runOutAction(); });
    arrival->setEventListener([done = std::move(done)](cc::TrackEntry*, const cc::SkeletonEvent* event) {
        if (event->name() == kDropEvent) done();
    });
}

}  // namespace zun
