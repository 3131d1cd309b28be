#pragma once

#include <string>

#include "engine/nodes/Sprite.h"

namespace cc {

/// A sprite drawn out of focus: the backdrop behind a pop-up. Each pixel is a weighted mean of the square around it.
class SpriteBlur : public engine::Sprite {
public:
    /// `radius` is in texels; `samples` is per half axis. These give null if there is no texture.
    static SpriteBlur* create(const engine::Sprite* sprite, float radius, float samples);
    static SpriteBlur* createWithTexture(engine::Texture* texture, float radius, float samples);
    /// Sharp until it is given a radius and samples.
    static SpriteBlur* create(const std::string& fileName);

    SpriteBlur(engine::Texture& texture, float radius, float samples);

    /// 0 or less turns the blur off.
    void setBlurRadius(float radius) { getProgramState()->setUniformFloat("blurRadius", radius); }
    /// 1 or less turns the blur off; more than 32 count as 32.
    void setBlurSampleNum(float samples) { getProgramState()->setUniformFloat("sampleNum", samples); }
};

/// A message box that asks for a text. No platform of ours has one: it shows nothing and answers "".
std::string MessageBoxWithTextFiled(const std::string& title, const std::string& message,
                                    const std::string& defaultText);

}  // namespace cc
