/*
 * Plays the leaves over a scene as a child node named after its animation. That name is the only
 * state: the isClosingOn and isOpeningOn queries look for it among the scene's children. Closing
 * blocks input and leaves the curtain in place, while opening lets input through and removes the
 * curtain at the end.
 */
#include "app/scenes/Curtain.h"

#include "component/animation/Spine.h"
#include "engine/input/WheelBlocker.h"
#include "engine/scene/Viewport.h"

namespace zun {
namespace {

constexpr auto kSkeleton = "loading_main";
// A curtain's node is named after the animation that it plays.
constexpr auto kClosing = "loading_show";
constexpr auto kOpening = "loading_dead";
constexpr int kCurtainZ = 100000;

}  // namespace

void Curtain::close(engine::Node& scene, Done onClosed) {
    Curtain* curtain = play(scene, kClosing, onClosed);
    // play took its own copy of onClosed, so the original can still be called here when there is
    // no skeleton.
    curtain ? curtain->blockInput() : onClosed();
}

void Curtain::open(engine::Node& scene) {
    play(scene, kOpening, [&scene] { scene.removeChild(scene.getChildByName(kOpening)); });
}

bool Curtain::isClosingOn(const engine::Node& scene) {
    return scene.getChildByName(kClosing) != nullptr;
}

bool Curtain::isOpeningOn(const engine::Node& scene) {
    return scene.getChildByName(kOpening) != nullptr;
}

Curtain* Curtain::play(engine::Node& scene, const char* animation, Done done) {
    auto* leaves = cc::Spine::create(kSkeleton);
    if (!leaves) return nullptr;
    // The animation does not loop, so it completes once and `done` runs once.
    leaves->setAnimation(0, animation, false);
    leaves->setCompleteListener([done = std::move(done)](cc::TrackEntry*) { done(); });

    auto* curtain = engine::make<Curtain>();
    curtain->setName(animation);
    curtain->setPosition(engine::Viewport::instance().getVisibleRect().centre());
    curtain->addChild(leaves);
    scene.addChild(curtain, kCurtainZ);
    return curtain;
}

void Curtain::blockInput() {
    auto* touches = engine::make<engine::TouchListener>();
    // Claiming the touch is what lets the listener swallow it; returning false would pass it on to
    // the nodes below.
    touches->onBegan = [](engine::Touch&) { return true; };
    touches->swallowsTouches = true;
    addListener(touches);

    auto* keys = engine::make<engine::KeyListener>();
    keys->onReleased = [](engine::KeyEvent& key) { key.stopPropagation(); };
    addListener(keys);

    addListener(engine::makeWheelBlocker([] { return true; }));
}

}  // namespace zun
