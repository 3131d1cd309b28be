#include "app/scenes/MeadowBars.h"

#include <algorithm>

#include "component/effects/SpriteBlur.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"

namespace zun {
namespace {

constexpr auto kPicture = "title/meadow.dxt";
/// The picture is blurred at a quarter of its size, which is as much as the bars need of it, and then stretched.
constexpr float kShrink = 4;
/// In texels of the shrunk picture, with samples per half axis.
constexpr float kBlurRadius = 6;
constexpr float kBlurSamples = 4;
/// Shaded well below the game, so that the eye stays on it.
constexpr engine::Color kShade{84, 90, 98};

/// What `node` shows from (0, 0) to `size`, as a texture.
engine::Texture* photograph(engine::Node& node, engine::Size size) {
    auto* film = engine::make<engine::RenderTexture>(size);
    film->capture(node);
    return film->getTexture();
}

}  // namespace

MeadowBars::MeadowBars() : sharp_(engine::Sprite::create(kPicture)) {}

void MeadowBars::visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) {
    if (renderer.isDrawing() && blur()) cover(renderer.drawnArea());
    Node::visit(renderer, parentToWorld);
}

engine::Sprite* MeadowBars::blur() {
    if (blurred_ || !sharp_) return blurred_;
    const engine::Size small = sharp_->getContentSize() * (1 / kShrink);
    sharp_->setScale(1 / kShrink);
    sharp_->setPosition(small.centre());
    cc::SpriteBlur* soft = cc::SpriteBlur::createWithTexture(photograph(*sharp_, small), kBlurRadius, kBlurSamples);
    sharp_.reset();
    if (!soft) return nullptr;
    soft->setPosition(small.centre());

    blurred_ = engine::Sprite::createWithTexture(photograph(*soft, small));
    blurred_->setColor(kShade);
    addChild(blurred_);
    return blurred_;
}

void MeadowBars::cover(const engine::Rect& area) {
    const engine::Size picture = blurred_->getContentSize();
    blurred_->setPosition(area.centre());
    blurred_->setScale(std::max(area.width / picture.width, area.height / picture.height));
}

}  // namespace zun
