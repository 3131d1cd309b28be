#pragma once

#include <map>
#include <string>

#include "engine/base/Ref.h"
#include "engine/render/GlObject.h"

namespace engine {

/// A pair of GLSL ES 1.00 shaders, compiled when first drawn with. If they don't compile, that is logged once and the
/// ordinary program stands in.
///
/// A fragment shader declares what it uses of these, and needs no precision statement:
///
///     varying vec4 v_color;  varying vec2 v_texCoord;  uniform sampler2D u_texture;
///
/// A vertex shader is given `vec2 a_position` (in the world), `vec4 a_color`, `vec2 a_texCoord` and
/// `uniform mat4 u_projection`.
class ShaderProgram : public Ref {
public:
    /// An empty source stands for the engine's own shader of that stage. `name` is for the log.
    ShaderProgram(std::string name, std::string fragmentSource, std::string vertexSource = {})
        : name_(std::move(name)), fragmentSource_(std::move(fragmentSource)), vertexSource_(std::move(vertexSource)) {}

private:
    friend class GlDevice;

    std::string name_;
    std::string fragmentSource_;
    std::string vertexSource_;

    GlObject object_;
    bool broken_ = false;
    std::map<std::string, int, std::less<>> uniformLocations_;
};

}  // namespace engine
