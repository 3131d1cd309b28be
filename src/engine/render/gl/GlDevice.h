#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/render/ProgramState.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

namespace engine {

class Batch;

/// Everything that the Renderer says to OpenGL ES 2. The context must be current for as long as this lives.
class GlDevice {
public:
    static constexpr int kStencilBits = 8;

    GlDevice();

    /// From now on, draws `area` of the world into the target, and nothing outside it: clearing included.
    void setTarget(const RenderTarget& target, const Rect& area);
    void clear(Rgba color);
    /// With a threshold, pixels whose alpha is no higher are left out.
    void draw(const Batch& batch, std::optional<float> alphaThreshold);

    /// Clears one bit of the stencil buffer; draws then set that bit in place of colouring pixels.
    void startStencil(int bit);
    /// Draws colour only the pixels whose `tested` stencil bits are as in `wanted`.
    void testStencil(unsigned tested, unsigned wanted);

    /// Brings the GPU's copy up to date, and leaves it bound.
    void upload(Texture& texture);
    Image readPixels(const RenderTarget& target);

    /// The number of the frame being drawn, or between frames of the next one. Textures keep that of their last use.
    std::uint64_t frame() const { return frame_; }
    void endFrame() { ++frame_; }

private:
    // Textures: GlDeviceTextures.cpp.
    void create(Texture& texture);
    bool createFromPicture(Texture& texture);
    bool createFromBlocks(Texture& texture);
    static void uploadPixels(const Image& image);
    void bind(Texture& texture, bool shrunk);
    void countShrunkFrame(Texture& texture) const;
    void applySampling(Texture& texture, bool mipmaps) const;
    void bindFramebuffer(Texture* texture);

    // Programs: GlDevicePrograms.cpp.
    void createBuiltInPrograms();
    void useProgram(const Batch& batch, std::optional<float> alphaThreshold);
    bool build(ShaderProgram& program);
    void setUniforms(const ProgramState& state);
    static int locationOf(ShaderProgram& program, std::string_view uniform);

    enum Attribute : unsigned { kPosition, kColor, kTexCoord };

    /// Every GlObject watches this to learn that the context is gone.
    std::shared_ptr<void> context_;
    bool anySizeTextures_;
    std::uint64_t frame_ = 0;
    bool borderClamp_;
    /// Whether the GPU samples S3TC blocks as they are.
    bool blockTextures_;

    GlObject vertexBuffer_;
    GlObject indexBuffer_;
    RefPtr<Texture> white_;
    RefPtr<ShaderProgram> plainProgram_;
    RefPtr<ShaderProgram> shrunkProgram_;
    RefPtr<ShaderProgram> alphaTestProgram_;
    std::array<float, 16> projection_{};
};

}  // namespace engine
