/*
 * Puts a new ShaderProgram under a new ProgramState, which holds a reference to it.
 */
#include "engine/render/ProgramState.h"

namespace engine {

ProgramState* ProgramState::createWithFragmentSource(std::string name, std::string source) {
    return make<ProgramState>(*make<ShaderProgram>(std::move(name), std::move(source)));
}

}  // namespace engine
