#pragma once

#include <string>

#include "engine/nodes/Sprite.h"

namespace cc {

/// One layer of a frame clip: a sprite that submits nothing while it is off the screen.
class SpriteEx : public engine::Sprite {
public:
    /// A null texture stands for plain white. With no shader name it goes back to the ordinary program.
    void setTextureWithCustomGLShader(engine::Texture* texture, const std::string& shaderName);

    /// Whether content of this size, placed so in the world, reaches the screen.
    static bool checkVisibility(const engine::Transform& world, engine::Size size);

    void draw(engine::Renderer& renderer, const engine::Transform& world) override;
};

}  // namespace cc
