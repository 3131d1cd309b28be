/*
 * Gives the Renderer a screen that draws into a texture. The SDL context has a window of 1 by 1
 * and is there for its GL; the size of the picture comes from the Viewport's frame instead.
 * `surface` is the whole texture and `target` the visible part of it.
 */
#include "engine/platform/OffscreenScreen.h"

#include <GLES2/gl2.h>

#include "engine/platform/SdlContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Viewport.h"

namespace engine {

bool OffscreenScreen::open() {
    Renderer& renderer = Renderer::instance();
    if (renderer.hasScreen()) return true;
    auto context = SdlContext::open(SdlContext::Kind::Offscreen, "", {1, 1});
    if (context) renderer.attach(std::make_unique<OffscreenScreen>(std::move(context)));
    return renderer.hasScreen();
}

OffscreenScreen::OffscreenScreen(std::unique_ptr<SdlContext> context) : context_(std::move(context)) {}

// Defined here because destroying the `unique_ptr` needs the complete SdlContext, which the header
// only declares.
OffscreenScreen::~OffscreenScreen() = default;

// A texture's rows go from its top, as the frame's pixels do.
RenderTarget OffscreenScreen::target() {
    const Rect shown = Viewport::instance().getVisiblePixels();
    // Going through `surface` makes sure that the texture exists and has the frame's present size.
    return {surface().texture, static_cast<int>(shown.x), static_cast<int>(shown.y), PixelSize::of(shown.size())};
}

RenderTarget OffscreenScreen::surface() {
    const PixelSize size = PixelSize::of(Viewport::instance().getFrameSize());
    // A change of frame size brings a new texture, and what was drawn in the old one is not
    // carried over.
    if (!frame_ || frame_->getPixelSize() != size) frame_ = make<Texture>(size);
    return {frame_, 0, 0, size};
}

void OffscreenScreen::frameDrawn() {
    // No buffer swap follows that would send the commands on their way.
    glFlush();
}

}  // namespace engine
