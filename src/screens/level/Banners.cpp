/*
 * Plays the shuffle, victory and no-moves banners in the middle of the given layer. They run
 * through `CommonEffect`, with victory drawn above the other two, and the no-moves banner first
 * polls the layer until the praise is gone.
 */
#include "screens/level/Banners.h"

#include "board_view/BoardViewScreen.h"
#include "board_view/effects/CommonEffect.h"
#include "component/animation/Spine.h"
#include "engine/scene/Viewport.h"

namespace zun::banners {
namespace {

constexpr int kNoticeZ = 1000;
constexpr int kVictoryZ = 10000;
constexpr auto kPraiseCheck = "CheckCombo";
constexpr float kPraiseCheckSeconds = 0.1f;

CommonEffect::Place middleOf(engine::Node& layer, int z) {
    return {layer, engine::Viewport::instance().getVisibleSize().centre(), z};
}

}  // namespace

void playShuffle(engine::Node& layer) {
    CommonEffect::playSkeleton("combo", "shuffling", middleOf(layer, kNoticeZ));
    CommonEffect::playSound("sounds/shuffing.mp3");
}

void playVictory(engine::Node& layer, std::function<void()> done) {
    CommonEffect::playSound("sounds/you_win.mp3");
    auto* banner = CommonEffect::playSkeleton("victory", "victory", middleOf(layer, kVictoryZ), std::move(done));
    // The particles are children of the banner, one step behind it, so they go when it goes.
    if (banner) CommonEffect::playParticles("magictime", {*banner, {0, 0}, -1});
}

void playNoMoves(engine::Node& layer, std::function<void()> done) {
    layer.schedule(kPraiseCheck, kPraiseCheckSeconds, [&layer, done = std::move(done)](float) {
        // Looks again every 0.1 seconds: praise that leaves after 0.25 seconds lets the banner
        // start at about 0.3.
        if (layer.getChildByTag(BoardViewScreen::kPraiseTag)) return;
        layer.unschedule(kPraiseCheck);
        CommonEffect::playSkeleton("combo", "nomoves", middleOf(layer, kNoticeZ), done);
    });
}

}  // namespace zun::banners
