#include "screens/level/popups/UIFormPrevProp.h"

#include <array>
#include <utility>

#include "board_view/GameBoardServices.h"
#include "component/animation/Spine.h"
#include "engine/base/MissingAssets.h"
#include "engine/base/OnlyOnce.h"
#include "engine/nodes/Sprite.h"

namespace zun {
namespace {

constexpr auto kAnimationHolder = "tb1";
constexpr auto kSkeleton = "exitem_show";
constexpr auto kDropEvent = "fall";
constexpr auto kNoDrop = "has no event \"fall\"";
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
    auto* arrival = count > 0 ? cc::Spine::create(kSkeleton) : nullptr;
    if (!addToElement(kAnimationHolder, arrival)) {
        removePopUp();
        return done();
    }

    for (std::size_t i = 0; i < count; ++i) {
        arrival->addSlotChild(kSlotPrefixes[count - 1] + std::to_string(i + 1), createPicture(boosters[i]));
    }
    const std::string animation = "show_0" + std::to_string(count);
    const bool isPlaying = arrival->setAnimation(0, animation, false) != nullptr;
    // The level waits for the drop, so the end of the animation stands in for one that never came.
    const engine::OnlyOnce arrived(std::move(done));
    arrival->setEventListener([arrived](cc::TrackEntry*, const cc::SkeletonEvent* event) {
        if (event->name() == kDropEvent) arrived();
    });
    arrival->setCompleteListener([this, arrived, isPlaying, animation](cc::TrackEntry*) {
        runOutAction();
        if (arrived.isPending() && isPlaying)
            engine::MissingAssets::instance().report(kSkeleton + ('/' + animation), kNoDrop);
        arrived();
    });
}

}  // namespace zun
