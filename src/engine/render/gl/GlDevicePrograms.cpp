/*
 * Compiles shader programs when they are first needed, picks one for each batch and fills in its
 * uniforms. useProgram() chooses between the batch's own program and three built-in ones, and
 * falls back on a built-in one if the custom one can't be built. The GL object, the mark of
 * failure and the known uniform locations are kept in each ShaderProgram, so build() and
 * locationOf() do their work once for as long as that object exists.
 */
#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/Batch.h"
#include "engine/render/gl/GlDevice.h"

namespace engine {
namespace {

// build() and useProgram() find the attributes and the projection by these names, so a custom
// vertex shader has to use the same ones.
constexpr auto kVertexShader = R"(
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_projection;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
    v_color = a_color;
    v_texCoord = a_texCoord;
})";

// Medium precision can't tell the texels of a large sheet apart.
constexpr auto kFragmentPreamble = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
#line 1
)";

// The built-in programs leave u_texture at GL's initial 0, which is the unit where draw() binds
// the batch's texture.
constexpr auto kFragmentInputs = R"(
varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
)";

constexpr auto kPlainMain = "void main() { gl_FragColor = v_color * texture2D(u_texture, v_texCoord); }";

// The bias holds each mipmap level until it is shown at half size, so that nothing is blurred by being enlarged.
constexpr auto kShrunkMain = "void main() { gl_FragColor = v_color * texture2D(u_texture, v_texCoord, -0.5); }";

// Equal alpha is discarded too: a threshold of 0 leaves out just the fully clear pixels, and 1
// leaves out everything.
constexpr auto kAlphaTestMain = R"(
uniform float u_threshold;
void main() {
    gl_FragColor = v_color * texture2D(u_texture, v_texCoord);
    if (gl_FragColor.a <= u_threshold) discard;
})";

// Only built-in sources get these inputs. A custom fragment shader must declare the varyings and
// samplers it uses.
std::string fragmentShaderWith(const char* main) {
    return std::string(kFragmentInputs) + main;
}

/// The first line of what the compiler or linker had to say.
std::string complaintOf(GLuint object, decltype(&glGetShaderInfoLog) getLog) {
    // The zeroed array ensures that an end is found even if nothing is written, which gives an
    // empty string. Longer logs are cut at 255 characters.
    std::array<char, 256> log{};
    getLog(object, log.size(), nullptr, log.data());
    return {log.begin(), std::ranges::find_if(log, [](char c) { return c == '\n' || c == '\0'; })};
}

void attachShader(GLuint program, GLenum stage, const std::string& source, std::string& complaints) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    // Compile status is not checked here, because a shader that failed to compile makes linking
    // fail, and build() checks that. Warnings gather here as well, but are logged only on failure.
    complaints += complaintOf(shader, glGetShaderInfoLog);
    glAttachShader(program, shader);
    // GL puts off the deletion while the shader is attached, so it goes with its program.
    glDeleteShader(shader);
}

}  // namespace

void GlDevice::createBuiltInPrograms() {
    plainProgram_ = make<ShaderProgram>("plain", fragmentShaderWith(kPlainMain));
    shrunkProgram_ = make<ShaderProgram>("shrunk", fragmentShaderWith(kShrunkMain));
    alphaTestProgram_ = make<ShaderProgram>("alpha test", fragmentShaderWith(kAlphaTestMain));
}

bool GlDevice::build(ShaderProgram& program) {
    // A broken program keeps its object too, so it is neither compiled nor reported again at every
    // draw.
    if (program.object_.exists()) return !program.broken_;

    const GLuint name = glCreateProgram();
    program.object_ = {name, [](unsigned object) { glDeleteProgram(object); }, context_};
    // Locations belong to one linked program, and those of an earlier object may not fit this one.
    program.uniformLocations_.clear();

    const std::string& vertex = program.vertexSource_;
    const std::string& fragment = program.fragmentSource_;
    std::string complaints;
    attachShader(name, GL_VERTEX_SHADER, vertex.empty() ? kVertexShader : vertex, complaints);
    attachShader(name, GL_FRAGMENT_SHADER,
                 kFragmentPreamble + (fragment.empty() ? fragmentShaderWith(kPlainMain) : fragment), complaints);
    // These take effect at linking, so they must come first. With the same numbers in every
    // program, the attributes described once by the GlDevice constructor serve them all.
    glBindAttribLocation(name, kPosition, "a_position");
    glBindAttribLocation(name, kColor, "a_color");
    glBindAttribLocation(name, kTexCoord, "a_texCoord");
    glLinkProgram(name);

    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    program.broken_ = linked == GL_FALSE;
    if (program.broken_) {
        logError("{}: not a usable shader: {}", program.name_,
                 complaints.empty() ? complaintOf(name, glGetProgramInfoLog) : complaints);
    }
    return !program.broken_;
}

// An alpha threshold outranks everything, even a custom program. After it come a custom program
// that builds, then the shrunk one, then the plain one.
void GlDevice::useProgram(const Batch& batch, std::optional<float> alphaThreshold) {
    const ProgramState* state = batch.material().program;
    const bool custom = state && !alphaThreshold && build(state->getProgram());
    ShaderProgram& builtIn = *(alphaThreshold ? alphaTestProgram_ : batch.isShrunk() ? shrunkProgram_ : plainProgram_);
    ShaderProgram& program = custom ? state->getProgram() : builtIn;

    // For a custom program this returns at once, as it was built above; a built-in one is compiled
    // here on first use.
    build(program);
    glUseProgram(program.object_.name());
    // glUniform calls act on the program in use, so they have to follow glUseProgram().
    glUniformMatrix4fv(locationOf(program, "u_projection"), 1, GL_FALSE, projection_.data());
    if (alphaThreshold) glUniform1f(locationOf(program, "u_threshold"), *alphaThreshold);
    if (custom) setUniforms(*state);
}

void GlDevice::setUniforms(const ProgramState& state) {
    // Unit 0 is kept for the batch's own texture: the first texture among the uniforms gets unit
    // 1, the second unit 2.
    GLint lastUnit = 0;
    for (const auto& [name, value] : state.getUniforms()) {
        const GLint location = locationOf(state.getProgram(), name);
        if (const auto* number = std::get_if<float>(&value)) {
            glUniform1f(location, *number);
        } else if (const auto* pair = std::get_if<Vec2>(&value)) {
            glUniform2f(location, pair->x, pair->y);
        } else if (const auto* whole = std::get_if<int>(&value)) {
            glUniform1i(location, *whole);
        } else if (const auto* three = std::get_if<Vec3>(&value)) {
            glUniform3fv(location, 1, &three->x);
        } else if (const auto* matrix = std::get_if<ProgramState::Matrix>(&value)) {
            glUniformMatrix4fv(location, 1, GL_FALSE, matrix->data());
        } else if (const auto* four = std::get_if<Vec4>(&value)) {
            glUniform4fv(location, 1, &four->x);
        } else {
            const auto& texture = std::get<RefPtr<Texture>>(value);
            glActiveTexture(GL_TEXTURE0 + ++lastUnit);
            // A null texture is replaced by the white one, so the sampler still has something to
            // read.
            bind(texture ? *texture : *white_, false);
            glUniform1i(location, lastUnit);
        }
    }
    // Later binds act on the active unit, and draw() expects that to be 0.
    glActiveTexture(GL_TEXTURE0);
}

int GlDevice::locationOf(ShaderProgram& program, std::string_view uniform) {
    auto& locations = program.uniformLocations_;
    if (const auto known = locations.find(uniform); known != locations.end()) return known->second;
    const std::string name(uniform);
    // A name that the program lacks is remembered as -1, which glUniform calls ignore.
    return locations[name] = glGetUniformLocation(program.object_.name(), name.c_str());
}

}  // namespace engine
