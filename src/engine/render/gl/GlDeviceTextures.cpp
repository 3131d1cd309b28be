// clang-format off
#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
// clang-format on

#include <bit>
#include <utility>
#include <vector>

#include "engine/base/MissingAssets.h"
#include "engine/render/BlockImage.h"
#include "engine/render/Vertex.h"
#include "engine/render/gl/GlDevice.h"

namespace engine {
namespace {

GLint glWrapOf(TextureWrap wrap, bool borderClamp) {
    switch (wrap) {
        case TextureWrap::Repeat: return GL_REPEAT;
        case TextureWrap::MirroredRepeat: return GL_MIRRORED_REPEAT;
        // Without the extension there is no border colour to show, so the edge pixels are
        // stretched instead.
        case TextureWrap::ClampToBorder: return borderClamp ? GL_CLAMP_TO_BORDER_OES : GL_CLAMP_TO_EDGE;
        default: return GL_CLAMP_TO_EDGE;
    }
}

constexpr std::size_t kCoverageBytes = 2;

/// The opacity twice a pixel: luminance and alpha then sample as (a, a, a, a), which is premultiplied white.
std::vector<std::uint8_t> coverageOf(const Image& pixels) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(kCoverageBytes * pixels.pixels().size());
    // Alphas of 0 and 128 become the bytes 0, 0, 128, 128; the colours are dropped.
    for (const Rgba pixel : pixels.pixels()) bytes.insert(bytes.end(), kCoverageBytes, pixel.a);
    return bytes;
}

// Both sides must qualify: 256 by 128 does, 256 by 100 does not, and neither does a side of 0.
bool isPowerOfTwo(PixelSize size) {
    return std::has_single_bit(static_cast<unsigned>(size.width)) &&
           std::has_single_bit(static_cast<unsigned>(size.height));
}

}  // namespace

void GlDevice::create(Texture& texture) {
    GLuint name = 0;
    glGenTextures(1, &name);
    texture.object_ = {name, [](unsigned object) { glDeleteTextures(1, &object); }, context_};
    // A new GL texture has GL's default sampling, so forgetting what was applied makes bind() set
    // it again.
    texture.appliedSampling_.reset();
    glBindTexture(GL_TEXTURE_2D, name);

    if (texture.format_ == PixelFormat::Coverage) {
        // Zeros are passed because GL leaves the contents undefined when given no data. The real
        // contents arrive as patches in upload().
        const std::vector<std::uint8_t> clear(kCoverageBytes * texture.size_.width * texture.size_.height);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE_ALPHA, texture.size_.width, texture.size_.height, 0,
                     GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, clear.data());
        return;
    }
    // A texture without encoded bytes just gets storage of its size, for patches or for a
    // framebuffer to draw into.
    if (texture.encoded_.empty()) return uploadPixels(Image(texture.size_));
    const bool unpacked = BlockImage::isOne(texture.encoded_) ? createFromBlocks(texture) : createFromPicture(texture);
    // An unusable picture still gets storage, so it has a GL object and is not decoded again at
    // each draw. Its bytes are dropped below, so a later create() takes the path for textures
    // without any and does not report it twice.
    if (!unpacked) {
        MissingAssets::instance().report(texture.name_, "not a usable picture");
        texture.bytesCanBeReadAgain_ = false;
        uploadPixels(Image(texture.size_));
    }
    // Good bytes that can't be read again are kept, as they are the only source for another
    // create(). Swapping gives the memory back, where clear() might hold on to it.
    if (!unpacked || texture.bytesCanBeReadAgain_) std::string().swap(texture.encoded_);  // Frees them.
}

bool GlDevice::createFromPicture(Texture& texture) {
    auto image = Image::decode(texture.encoded_);
    if (!image) return false;
    // Blending and the shaders expect premultiplied colour, as do the mipmaps and linear filtering
    // that mix neighbouring pixels.
    image->premultiplyAlpha();
    uploadPixels(*image);
    return true;
}

bool GlDevice::createFromBlocks(Texture& texture) {
    const auto blocks = BlockImage::decode(texture.encoded_);
    if (!blocks) return false;
    // Blocks are unpacked if the GPU can't sample them, or if patches are waiting: upload() writes
    // those as plain pixels, which a compressed texture does not accept.
    if (!blockTextures_ || !texture.patches_.empty()) {
        uploadPixels(blocks->toImage());
        return true;
    }
    const GLenum format = blocks->kind() == BlockImage::Kind::Opaque ? GL_COMPRESSED_RGBA_S3TC_DXT1_EXT
                                                                     : GL_COMPRESSED_RGBA_S3TC_DXT5_EXT;
    // Without mipmaps for every size, a picture of any other can have only its largest level.
    const int levels = anySizeTextures_ || isPowerOfTwo(texture.size_) ? blocks->levels() : 1;
    for (int level = 0; level < levels; ++level) {
        const PixelSize size = blocks->levelSize(level);
        const std::string_view bytes = blocks->levelBlocks(level);
        glCompressedTexImage2D(GL_TEXTURE_2D, level, format, size.width, size.height, 0,
                               static_cast<GLsizei>(bytes.size()), bytes.data());
    }
    // When the picture brings its own smaller levels, this keeps bind() from generating them.
    texture.hasMipmaps_ = levels > 1;
    return true;
}

void GlDevice::uploadPixels(const Image& image) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width(), image.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels().data());
}

// Binds the texture or creates it, then writes the waiting patches. Creation must come first,
// because glTexSubImage2D() only writes into storage that exists.
void GlDevice::upload(Texture& texture) {
    texture.lastUsedFrame_ = frame_;
    if (texture.object_.exists()) {
        glBindTexture(GL_TEXTURE_2D, texture.object_.name());
        // Patches that were waiting before the texture was created don't count as change; only
        // those that reach an existing one do.
        if (!texture.patches_.empty()) texture.changesOften_ = true;
    } else {
        create(texture);
    }
    // Taking the list out empties it, so each patch is written once. They go in order, so a later
    // one wins where two overlap.
    for (const auto& [x, y, pixels] : std::exchange(texture.patches_, {})) {
        if (texture.format_ == PixelFormat::Coverage) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, pixels.width(), pixels.height(), GL_LUMINANCE_ALPHA,
                            GL_UNSIGNED_BYTE, coverageOf(pixels).data());
        } else {
            glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, pixels.width(), pixels.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                            pixels.pixels().data());
        }
    }
}

// upload() leaves the texture bound on the active unit, and the mipmap and sampling calls that
// follow depend on that.
void GlDevice::bind(Texture& texture, bool shrunk) {
    upload(texture);
    if (shrunk) countShrunkFrame(texture);
    // Mipmaps cost memory and fill rate, so only what is seen shrunk, and for a while, gets them.
    const bool steadilyShrunk = texture.shrunkFramesInARow_ >= Texture::kShrunkFramesBeforeMipmaps;
    // Where the GPU takes only powers of two, a 256 by 128 texture can have mipmaps and a 300 by
    // 200 one can't. Textures that change are left out because their smaller levels would go
    // stale.
    const bool mipmaps =
        shrunk && steadilyShrunk && !texture.changesOften_ && (anySizeTextures_ || isPowerOfTwo(texture.size_));
    // The flag is set in the same step, so the levels are generated only once.
    if (mipmaps && !std::exchange(texture.hasMipmaps_, true)) glGenerateMipmap(GL_TEXTURE_2D);
    // GL keeps these settings with the texture, so they are sent only when they differ from the
    // last ones applied.
    if (texture.appliedSampling_ != texture.sampling_ || texture.appliedMipmaps_ != mipmaps) {
        applySampling(texture, mipmaps);
    }
}

void GlDevice::countShrunkFrame(Texture& texture) const {
    int& count = texture.shrunkFramesInARow_;
    // Several draws in one frame count once, and a count that has reached the limit stays there.
    if (count >= Texture::kShrunkFramesBeforeMipmaps || (count > 0 && texture.lastShrunkFrame_ == frame_)) return;
    // A count of 4 last raised in frame 10 becomes 5 in frame 11, but starts again at 1 if the
    // next shrunk draw is in frame 12 or later.
    count = count > 0 && texture.lastShrunkFrame_ + 1 == frame_ ? count + 1 : 1;
    texture.lastShrunkFrame_ = frame_;
}

void GlDevice::applySampling(Texture& texture, bool mipmaps) const {
    const Sampling& sampling = texture.sampling_;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    // The bias that goes with mipmaps makes GL take what is slightly shrunk for enlarged.
    const bool blocky = sampling.filter == TextureFilter::Nearest && !mipmaps;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, blocky ? GL_NEAREST : GL_LINEAR);

    // Without support for any size, OpenGL ES 2 samples a texture with other sides as black unless
    // it is clamped to its edges.
    const bool canWrap = anySizeTextures_ || isPowerOfTwo(texture.size_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S,
                    canWrap ? glWrapOf(sampling.wrapX, borderClamp_) : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T,
                    canWrap ? glWrapOf(sampling.wrapY, borderClamp_) : GL_CLAMP_TO_EDGE);
    if (borderClamp_) {
        // The border mixes with premultiplied texels, so it has to be premultiplied as well.
        const Vec4 border = channelsOf(sampling.borderColor.premultiplied());
        glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR_OES, &border.x);
    }
    texture.appliedSampling_ = sampling;
    texture.appliedMipmaps_ = mipmaps;
}

// Null stands for the screen, framebuffer 0. A texture gets its framebuffer and stencil buffer the
// first time it is a target, and keeps them for later calls.
void GlDevice::bindFramebuffer(Texture* texture) {
    if (!texture) return glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (texture->framebuffer_.exists()) return glBindFramebuffer(GL_FRAMEBUFFER, texture->framebuffer_.name());

    // Drawing into a texture changes it without any patches, so it is marked here, which keeps
    // later binds from giving it mipmaps.
    texture->changesOften_ = true;
    // This creates the texture's storage, which must exist before it is attached below.
    bind(*texture, false);

    GLuint stencil = 0;
    glGenRenderbuffers(1, &stencil);
    texture->stencilBuffer_ = {stencil, [](unsigned object) { glDeleteRenderbuffers(1, &object); }, context_};
    glBindRenderbuffer(GL_RENDERBUFFER, stencil);
    // OpenGL ES 2 wants all attachments of a framebuffer to be of one size, so the stencil takes
    // the texture's.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, texture->size_.width, texture->size_.height);

    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    texture->framebuffer_ = {framebuffer, [](unsigned object) { glDeleteFramebuffers(1, &object); }, context_};
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->object_.name(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);
}

}  // namespace engine
