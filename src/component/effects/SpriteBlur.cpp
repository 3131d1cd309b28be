/*
 * Draws a sprite through a fragment shader that averages a grid of texels, weighted most at the
 * centre and falling to nothing at the radius. The factories lead to one constructor, which
 * installs the shader and then fills in its uniforms. With 4 samples the grid is 8 by 8, at
 * offsets from -1 to 0.75 radii, so the cost grows with the square of the sample count.
 */
#include "component/effects/SpriteBlur.h"

#include "engine/render/TextureCache.h"

namespace cc {
namespace {

// GLSL ES 1.00 promises only loops with constant bounds.
constexpr auto kBlurShader = R"(
varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform vec2 resolution;
uniform float blurRadius;
uniform float sampleNum;

const float kMaxSamples = 32.0;

vec4 blurred() {
    float samples = min(sampleNum, kMaxSamples);
    vec4 sum = vec4(0.0);
    float total = 0.0;
    for (float column = 0.0; column < 2.0 * kMaxSamples; ++column) {
        if (column >= 2.0 * samples) break;
        for (float row = 0.0; row < 2.0 * kMaxSamples; ++row) {
            if (row >= 2.0 * samples) break;
            vec2 offset = vec2(column, row) / samples - 1.0;
            float weight = (1.0 - abs(offset.x)) * (1.0 - abs(offset.y));
            sum += texture2D(u_texture, v_texCoord + offset * blurRadius / resolution) * weight;
            total += weight;
        }
    }
    return sum / total;
}

void main() {
    bool blurs = blurRadius > 0.0 && sampleNum > 1.0;
    gl_FragColor = (blurs ? blurred() : texture2D(u_texture, v_texCoord)) * v_color;
}
)";

}  // namespace

SpriteBlur* SpriteBlur::create(const engine::Sprite* sprite, float radius, float samples) {
    return sprite ? createWithTexture(sprite->getTexture(), radius, samples) : nullptr;
}

SpriteBlur* SpriteBlur::createWithTexture(engine::Texture* texture, float radius, float samples) {
    return texture ? engine::make<SpriteBlur>(*texture, radius, samples) : nullptr;
}

SpriteBlur* SpriteBlur::create(const std::string& fileName) {
    // Zeros make the shader take its plain branch, which skips the division by the sample count.
    return createWithTexture(engine::TextureCache::instance().addImage(fileName), 0, 0);
}

SpriteBlur::SpriteBlur(engine::Texture& texture, float radius, float samples) {
    setTexture(&texture);
    // Must come before the uniforms, which are written to this program state.
    setProgramState(engine::ProgramState::createWithFragmentSource("blur", kBlurShader));
    // Converts texels to texture coordinates: a radius of 8 on a width of 256 reaches 8 / 256 =
    // 0.03125.
    getProgramState()->setUniformVec2("resolution", texture.getContentSize().toVec2());
    setBlurRadius(radius);
    setBlurSampleNum(samples);
}

// The default text is ignored as well, so it does not come back as the answer.
std::string MessageBoxWithTextFiled(const std::string&, const std::string&, const std::string&) {
    return {};
}

}  // namespace cc
