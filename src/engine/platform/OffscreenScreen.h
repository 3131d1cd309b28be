#pragma once

#include <memory>

#include "engine/base/Ref.h"
#include "engine/render/Screen.h"

namespace engine {

class SdlContext;

/// A screen for tests and tools, which needs no display. Its surface is always the Viewport's frame.
/// Draw with `Director::tick(Draw::Yes)` and look with `Renderer::screenshot()`.
class OffscreenScreen : public Screen {
public:
    /// Gives the Renderer such a screen unless it has one. False, with a line in the log, if there is no GL.
    static bool open();

    explicit OffscreenScreen(std::unique_ptr<SdlContext> context);
    ~OffscreenScreen() override;

    RenderTarget target() override;
    RenderTarget surface() override;
    bool isRealTime() const override { return false; }
    void frameDrawn() override;

private:
    std::unique_ptr<SdlContext> context_;
    RefPtr<Texture> frame_;
};

}  // namespace engine
