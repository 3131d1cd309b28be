#pragma once

#include <string>

#include "engine/actions/Action.h"

/// Actions that drive a uniform of their node's shader; for a control, that of its main sprite.
/// On a node without a shader of its own they do nothing.

class ShaderUniformFloatChangeTo : public engine::Cloneable<ShaderUniformFloatChangeTo, engine::Tween> {
public:
    static ShaderUniformFloatChangeTo* create(float duration, float from, float to, std::string uniformName) {
        return engine::make<ShaderUniformFloatChangeTo>(duration, from, to, std::move(uniformName));
    }

    ShaderUniformFloatChangeTo(float duration, float from, float to, std::string uniformName)
        : Cloneable(duration), from_(from), to_(to), uniformName_(std::move(uniformName)) {}

    ShaderUniformFloatChangeTo* reverse() const {
        return create(static_cast<float>(getDuration()), to_, from_, uniformName_);
    }

private:
    void update(float progress) override;

    float from_;
    float to_;
    std::string uniformName_;
};

class ShaderUniformVec4Change : public engine::Cloneable<ShaderUniformVec4Change, engine::Instant> {
public:
    static ShaderUniformVec4Change* create(std::string uniformName, engine::Vec4 value) {
        return engine::make<ShaderUniformVec4Change>(std::move(uniformName), value);
    }

    ShaderUniformVec4Change(std::string uniformName, engine::Vec4 value)
        : value_(value), uniformName_(std::move(uniformName)) {}

    ShaderUniformVec4Change* reverse() const { return create(uniformName_, value_); }

private:
    void fire() override;

    engine::Vec4 value_;
    std::string uniformName_;
};
