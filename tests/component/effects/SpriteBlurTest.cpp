/*
 * Draws a black and white edge through a blurring sprite and checks single pixels within and
 * beyond the reach of the blur.
 */
#include "component/effects/SpriteBlur.h"

#include "support/engine/PixelTest.h"

namespace cc {
namespace {

using support::IsColor;
using Blur = support::PixelTest;

TEST_F(Blur, SoftensAnEdgeWithinItsRadiusUnlessItHasOneSample) {
    engine::Image whiteOnTheRight({100, 100}, {0, 0, 0});
    for (int y = 0; y < 100; ++y) {
        for (int x = 50; x < 100; ++x) whiteOnTheRight.at(x, y) = engine::kNoTint;
    }
    auto* sprite = SpriteBlur::createWithTexture(engine::Texture::fromImage(whiteOnTheRight), 16, 4);
    sprite->setPosition({50, 50});
    scene().addChild(sprite);

    draw();
    // Of the weights 0 1 2 3 4 3 2 1, the last three fall on white.
    EXPECT_THAT(pixelAt({48, 50}), IsColor({96, 96, 96}));
    // The samples lie 16 / 4 = 4 apart, so the farthest to the right of 36 is at 48, still black.
    EXPECT_THAT(pixelAt({36, 50}), IsColor({0, 0, 0}));

    sprite->setBlurSampleNum(1);
    draw();
    EXPECT_THAT(pixelAt({48, 50}), IsColor({0, 0, 0}));
}

}  // namespace
}  // namespace cc
