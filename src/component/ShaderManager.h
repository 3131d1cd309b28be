#pragma once

#include <map>
#include <string>

#include "component/SingletonT.h"
#include "engine/render/ProgramState.h"

namespace engine {
class DrawableNode;
}

/// Makes shader states from files, each of which it reads once.
class ShaderManager : public cc::SingletonT<ShaderManager> {
public:
    /// With `Cache::Yes` all callers share one state, and so the values of its uniforms; otherwise each gets its own.
    enum class Cache { No, Yes };

    /// Null if there is no such fragment shader. Without a vertex shader the engine's is used.
    engine::ProgramState* getOrCreateWithGLProgram(const std::string& fragmentFile, Cache cache = Cache::No);
    engine::ProgramState* getOrCreateWithGLProgram(const std::string& vertexFile, const std::string& fragmentFile,
                                                   Cache cache);
    /// Gives a sprite the shared state of that shader.
    void initGLProgram(engine::DrawableNode& sprite, const std::string& fragmentFile);

    bool checkShaderSourceCached(const std::string& name) const { return sources_.contains(name); }
    std::string getCachedShaderSource(const std::string& name) const;
    void addShaderSource(const std::string& name, std::string text) { sources_[name] = std::move(text); }

    bool checkShaderGLProgramStateCached(const std::string& key) const { return states_.contains(key); }
    engine::ProgramState* getCachedGLProgramState(const std::string& key) const;
    void addShaderProgramState(const std::string& key, engine::ProgramState* state) { states_[key] = state; }

private:
    bool loadSource(const std::string& file);

    std::map<std::string, std::string> sources_;
    std::map<std::string, engine::RefPtr<engine::ProgramState>> states_;
};
