/*
 * Sets up the GL state shared by all drawing, then aims at a target, draws batches, masks them by
 * stencil and reads pixels back. setTarget() comes before clearing and drawing, as it sets the
 * limits for both and the projection that useProgram() hands to each program. The two buffers
 * bound by the constructor stay bound, and draw() refills them for every batch. A stencil is made
 * by startStencil(), the draws that shape it, and then testStencil(), which turns colour back on.
 */
#include "engine/render/gl/GlDevice.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstddef>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/Batch.h"

namespace engine {
namespace {

// With 8 bits this is 255.
constexpr unsigned kAllStencilBits = (1U << GlDevice::kStencilBits) - 1;

// Part of a name is enough, so "_texture_border_clamp" is found under any vendor's prefix. Without
// a list of extensions the answer is no.
bool hasExtension(std::string_view name) {
    const auto* all = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return all && std::string_view(all).find(name) != std::string_view::npos;
}

GlObject createBuffer(GLenum target, const std::shared_ptr<void>& context) {
    GLuint name = 0;
    glGenBuffers(1, &name);
    glBindBuffer(target, name);
    return {name, [](unsigned buffer) { glDeleteBuffers(1, &buffer); }, context};
}

// Whatever is not a float is normalised, so a colour byte of 255 reaches the shader as 1.0. The
// offset counts from the start of the bound vertex buffer.
void describeAttribute(GLuint attribute, GLint components, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, components, type, type != GL_FLOAT, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
}

template <class T>
void fillBuffer(GLenum target, std::span<const T> data) {
    glBufferData(target, static_cast<GLsizeiptr>(data.size_bytes()), data.data(), GL_STREAM_DRAW);
}

void writeColor(bool enabled) {
    glColorMask(enabled, enabled, enabled, enabled);
}

}  // namespace

// Members are set up in the order of their declaration, so context_ exists before the buffers that
// watch it. The vertex buffer must be bound before the attributes are described, because GL ties
// each description to the buffer bound at that moment.
GlDevice::GlDevice()
    : context_(std::make_shared<char>()),
      anySizeTextures_(hasExtension("GL_OES_texture_npot")),
      borderClamp_(hasExtension("_texture_border_clamp")),
      blockTextures_(hasExtension("GL_EXT_texture_compression_s3tc")),
      vertexBuffer_(createBuffer(GL_ARRAY_BUFFER, context_)),
      indexBuffer_(createBuffer(GL_ELEMENT_ARRAY_BUFFER, context_)),
      white_(Texture::fromImage(Image({1, 1}, kNoTint))) {
    describeAttribute(kPosition, 2, GL_FLOAT, offsetof(Vertex, position));
    describeAttribute(kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    describeAttribute(kTexCoord, 2, GL_FLOAT, offsetof(Vertex, texCoord));
    glEnable(GL_BLEND);
    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_DITHER);
    // Rows of coverage are two bytes a pixel, so they need not start on a word.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    createBuiltInPrograms();
}

void GlDevice::setTarget(const RenderTarget& target, const Rect& area) {
    bindFramebuffer(target.texture);
    glViewport(target.x, target.y, target.size.width, target.size.height);
    // The viewport does not limit glClear(), but the scissor does.
    glScissor(target.x, target.y, target.size.width, target.size.height);
    // A texture's first row is its top, and GL's is the bottom.
    const glm::mat4 projection = target.texture ? glm::ortho(area.x, area.right(), area.top(), area.y)
                                                : glm::ortho(area.x, area.right(), area.y, area.top());
    // For an area from y = 0 to 320, y = 320 lands at -1 in a texture, which is its first row, and
    // at +1 on the screen.
    std::copy_n(glm::value_ptr(projection), projection_.size(), projection_.begin());
}

void GlDevice::clear(Rgba color) {
    const Vec4 channels = channelsOf(color);
    glClearColor(channels.r, channels.g, channels.b, channels.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlDevice::draw(const Batch& batch, std::optional<float> alphaThreshold) {
    const Material& material = batch.material();
    // The program comes before the batch's texture: its uniforms may bind textures to other units,
    // and it leaves unit 0 active for the next line.
    useProgram(batch, alphaThreshold);
    bind(material.texture ? *material.texture : *white_, batch.isShrunk() && material.texture && !material.program);
    glBlendFunc(static_cast<GLenum>(material.blend.source), static_cast<GLenum>(material.blend.destination));
    fillBuffer(GL_ARRAY_BUFFER, batch.vertices());
    fillBuffer(GL_ELEMENT_ARRAY_BUFFER, batch.indices());
    // Indices are 16 bits wide, so a batch can address no more than 65536 vertices. The null
    // pointer means the start of the bound index buffer.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices().size()), GL_UNSIGNED_SHORT, nullptr);
}

void GlDevice::startStencil(int bit) {
    // The outermost stencil may clear every bit, which is much quicker than clearing one.
    glStencilMask(bit == 0 ? kAllStencilBits : 1U << bit);
    glClear(GL_STENCIL_BUFFER_BIT);

    glEnable(GL_STENCIL_TEST);
    glStencilMask(1U << bit);
    glStencilFunc(GL_ALWAYS, kAllStencilBits, kAllStencilBits);
    // GL_REPLACE writes the reference value through the mask: for bit 2, 255 through 4 sets that
    // bit alone and leaves the outer stencils as they are. Pixels discarded by the alpha test set
    // nothing.
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    writeColor(false);
}

void GlDevice::testStencil(unsigned tested, unsigned wanted) {
    writeColor(true);
    if (tested == 0) return glDisable(GL_STENCIL_TEST);
    glEnable(GL_STENCIL_TEST);
    // With tested 3 and wanted 1, a stencil value of 5 passes, since 5 & 3 is 1, and a value of 3
    // does not.
    glStencilFunc(GL_EQUAL, static_cast<GLint>(wanted), tested);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

Image GlDevice::readPixels(const RenderTarget& target) {
    bindFramebuffer(target.texture);
    Image image(target.size);
    glReadPixels(target.x, target.y, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
    // GL gives the bottom row first. A texture target was drawn upside down by setTarget(), so its
    // rows already start at the top.
    if (!target.texture) image.flipVertically();
    return image;
}

}  // namespace engine
