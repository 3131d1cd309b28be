/*
 * Builds shader states from source files, with one cache for texts and another for finished
 * states. A request tries the state cache, then loads the sources through `loadSource`, then
 * builds a program and its state. Texts are kept after each successful load whatever the `Cache`
 * argument, while this path keeps states only with `Cache::Yes`.
 */
#include "component/ShaderManager.h"

#include "engine/base/MissingAssets.h"
#include "engine/io/FileSystem.h"
#include "engine/nodes/DrawableNode.h"

using engine::ProgramState;

ProgramState* ShaderManager::getOrCreateWithGLProgram(const std::string& fragmentFile, Cache cache) {
    return getOrCreateWithGLProgram("", fragmentFile, cache);
}

ProgramState* ShaderManager::getOrCreateWithGLProgram(const std::string& vertexFile, const std::string& fragmentFile,
                                                      Cache cache) {
    const std::string key = vertexFile + fragmentFile;
    if (cache == Cache::Yes && checkShaderGLProgramStateCached(key)) return getCachedGLProgramState(key);
    if (!loadSource(fragmentFile)) return nullptr;
    // A vertex file that cannot be read is reported, and the program is then built with an empty
    // vertex text, as when none is named.
    if (!vertexFile.empty()) loadSource(vertexFile);

    auto* program = engine::make<engine::ShaderProgram>(key, getCachedShaderSource(fragmentFile),
                                                        getCachedShaderSource(vertexFile));
    auto* state = engine::make<ProgramState>(*program);
    if (cache == Cache::Yes) addShaderProgramState(key, state);
    return state;
}

void ShaderManager::initGLProgram(engine::DrawableNode& sprite, const std::string& fragmentFile) {
    // If the fragment file cannot be read, the sprite keeps the state it had.
    if (ProgramState* state = getOrCreateWithGLProgram(fragmentFile, Cache::Yes)) sprite.setProgramState(state);
}

std::string ShaderManager::getCachedShaderSource(const std::string& name) const {
    const auto found = sources_.find(name);
    return found == sources_.end() ? "" : found->second;
}

ProgramState* ShaderManager::getCachedGLProgramState(const std::string& key) const {
    const auto found = states_.find(key);
    return found == states_.end() ? nullptr : found->second.get();
}

bool ShaderManager::loadSource(const std::string& file) {
    if (checkShaderSourceCached(file)) return true;
    auto text = engine::FileSystem::instance().read(file);
    if (!text) {
        // The failure is not remembered, so the next request tries to read the file again.
        engine::MissingAssets::instance().report(file);
        return false;
    }
    addShaderSource(file, std::move(*text));
    return true;
}
