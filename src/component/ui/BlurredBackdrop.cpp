/*
 * Replaces its content with a blurred still of the running scene, which fades in over whatever it
 * showed before and later fades out and hides. Two renders are made: the sharp scene first, then a
 * blurring sprite of it, whose result becomes the only child.
 */
#include "component/ui/BlurredBackdrop.h"

#include "component/effects/SpriteBlur.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Viewport.h"

namespace cc {
namespace {

constexpr float kBlurRadius = 16;
constexpr float kBlurSamples = 4;
constexpr float kFadeInSeconds = 0.3f;
constexpr float kFadeOutSeconds = 0.2f;

engine::Texture* photograph(engine::Node& subject) {
    auto* film = engine::make<engine::RenderTexture>(engine::Viewport::instance().getVisibleSize());
    film->capture(subject);
    return film->getTexture();
}

engine::Sprite* overScreen(engine::Sprite* sprite) {
    sprite->setPosition(engine::Viewport::instance().getVisibleRect().centre());
    return sprite;
}

}  // namespace

BlurredBackdrop::BlurredBackdrop() {
    // The fades act on this node, and reach the picture below it only by cascading.
    setCascadeOpacityEnabled(true);
}

void BlurredBackdrop::appear() {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    // With no scene or no parent, the backdrop stays as it was.
    if (!scene || !getParent()) return;

    // Hidden before the capture, or the pop-ups and the previous backdrop would be in the new
    // picture.
    getParent()->setVisible(false);
    engine::Texture* sharp = photograph(*scene);
    getParent()->setVisible(true);

    // The blur is costly, so it is drawn once, and the result is what stays on screen.
    engine::Texture* blurred = photograph(*overScreen(SpriteBlur::createWithTexture(sharp, kBlurRadius, kBlurSamples)));
    removeAllChildren();
    addChild(overScreen(engine::Sprite::createWithTexture(blurred)));
    // A fade-out may still be running, and its final hide would take the new picture away.
    stopAllActions();
    setVisible(true);
    setOpacity(0);
    runAction(engine::act::fadeIn(kFadeInSeconds));
}

void BlurredBackdrop::disappear() {
    if (!isVisible()) return;
    stopAllActions();
    runAction(engine::act::sequence({engine::act::fadeOut(kFadeOutSeconds), engine::act::hide()}));
}

}  // namespace cc
