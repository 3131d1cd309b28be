#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/Texture.h"

namespace engine {

/// A shader program with values for its uniforms. Nodes that share a state share the values, and a draw call.
/// A name that the program doesn't have is harmless.
class ProgramState : public Ref {
public:
    using Matrix = std::array<float, 16>;  ///< Column by column.
    using Uniform = std::variant<float, int, Vec2, Vec3, Vec4, Matrix, RefPtr<Texture>>;
    using Uniforms = std::map<std::string, Uniform, std::less<>>;

    /// A new state over a new program with the engine's vertex shader. Autoreleased.
    static ProgramState* createWithFragmentSource(std::string name, std::string source);

    explicit ProgramState(ShaderProgram& program) : program_(&program) {}

    ShaderProgram& getProgram() const { return *program_; }

    void setUniform(const std::string& name, Uniform value) { uniforms_[name] = std::move(value); }
    void setUniformFloat(const std::string& name, float value) { uniforms_[name] = value; }
    void setUniformVec2(const std::string& name, Vec2 value) { uniforms_[name] = value; }
    void setUniformVec4(const std::string& name, const Vec4& value) { uniforms_[name] = value; }
    void setUniformTexture(const std::string& name, Texture* value) { uniforms_[name] = RefPtr<Texture>(value); }

    /// Null unless a value of that type has been set.
    template <class T>
    const T* findUniform(std::string_view name) const {
        const auto found = uniforms_.find(name);
        return found == uniforms_.end() ? nullptr : std::get_if<T>(&found->second);
    }

    const Uniforms& getUniforms() const { return uniforms_; }

private:
    RefPtr<ShaderProgram> program_;
    Uniforms uniforms_;
};

}  // namespace engine
