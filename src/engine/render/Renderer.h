#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Service.h"
#include "engine/render/Material.h"
#include "engine/render/Vertex.h"

namespace engine {

class Batch;
class GlDevice;
class Image;
class Screen;
struct RenderTarget;

/// One draw call as it goes to GL, in world space.
struct DrawnBatch {
    const Material& material;
    std::span<const Vertex> vertices;
    std::span<const std::uint16_t> indices;
    /// Whether it marks out a stencil, and so colours nothing.
    bool paintsStencil;
    /// Whether it goes into a texture rather than the screen.
    bool intoTexture;
};

struct StencilMode {
    bool inverted = false;
    /// When set, only the stencil's pixels with more alpha than this count; otherwise all of its geometry does.
    std::optional<float> alphaThreshold;
};

/// Turns what nodes submit into draw calls. Geometry is copied at once.
///
/// What is seen is what drawing in the order submitted would show, but fewer calls may do it: geometry joins an
/// earlier call of its material when nothing submitted since then could touch the same pixels. A row of buttons,
/// each a picture from one sheet and a label from a font, so takes two calls and not two for every button.
///
/// The scene is traversed on every tick, but drawn only on some, and never without a Screen. Submitting is harmless
/// meanwhile; a node that works to build its geometry asks isDrawing() first.
class Renderer : public Service<Renderer> {
public:
    using Painter = std::function<void()>;
    using DrawListener = std::function<void(const DrawnBatch&)>;

    Renderer();
    ~Renderer();

    bool isDrawing() const { return pass_.drawing; }
    /// Whether geometry of this colour would make a difference. In a stencil even what is transparent does.
    bool shows(Rgba color) const { return pass_.drawing && (color.a > 0 || pass_.paintingStencil); }
    /// How many pixels a unit of the world covers in what is being drawn.
    float pixelsPerUnit() const { return pass_.pixelsPerUnit; }
    /// The part of the world that is being drawn.
    const Rect& drawnArea() const { return pass_.area; }

    void drawQuad(const Material& material, const Quad& quad, const Transform& world) {
        drawQuads(material, {&quad, 1}, world);
    }
    void drawQuads(const Material& material, std::span<const Quad> quads, const Transform& world);
    /// Every three vertices are a triangle.
    void drawTriangles(const Material& material, std::span<const Vertex> vertices, const Transform& world);
    /// Every three indices are a triangle.
    void drawTriangles(const Material& material, std::span<const Vertex> vertices,
                       std::span<const std::uint16_t> indices, const Transform& world);
    void drawConvexPolygon(const Material& material, std::span<const Vertex> corners, const Transform& world);

    /// Until the matching pop, geometry is cut to this rectangle of the world. It costs no draw call.
    void pushClipRect(const Rect& worldRect);
    void popClipRect();

    /// Until the matching pop, pixels are kept to the shape that `paintStencil` submits. Eight may nest.
    void pushStencil(const StencilMode& mode, const Painter& paintStencil);
    void popStencil();

    /// Calls `paint` as on a tick that is not drawn.
    void withoutDrawing(const Painter& paint);

    /// Call once. Takes over a screen, and with it the GL context, until the engine shuts down.
    void attach(std::unique_ptr<Screen> screen);
    bool hasScreen() const { return screen_ != nullptr; }

    /// Shows on the screen what `paint` submits within `area` of the world, and nothing outside it. `paint` is called
    /// even with no screen. Where the screen shows more than `area` (see Screen::surface), it has bars: they are
    /// cleared, and then `paintBars` is called, with all of the screen as its part of the world, if it is given.
    void drawFrame(const Rect& area, const Painter& paint, const Painter& paintBars = {});
    /// The same into a texture; it may interrupt a frame. See RenderTexture.
    void drawInto(Texture& texture, const Rect& area, Rgba background, const Painter& paint);

    /// The draw calls of the last frame drawn.
    int drawCalls() const { return frameDrawCalls_; }
    /// The number of the frame being drawn, or between frames of the next one; 0 with no screen.
    std::uint64_t frame() const;
    /// Hears of each draw call just after it is made, until an empty listener replaces it. For tools that look into
    /// or replay a frame; the game itself never listens.
    void setDrawListener(DrawListener listener) { drawListener_ = std::move(listener); }
    /// The last frame drawn (in a window: until it is shown), bars included, opaque. Empty with no screen.
    Image screenshot();

    /// Uploads a texture now if doing so on first use could be seen as a hitch.
    void preload(Texture& texture);

private:
    /// The state of drawing into one target.
    struct Pass {
        bool drawing = false;
        float pixelsPerUnit = 1;
        const RenderTarget* target = nullptr;
        Rect area;
        bool intoTexture = false;
        std::vector<Rect> clipRects;
        /// Whether each open stencil is inverted; nothing for one that could not be honoured.
        std::vector<std::optional<bool>> stencils;
        std::optional<StencilMode> paintingStencil;
    };

    enum class Into { Screen, Texture };

    /// How many calls may wait for more geometry at once. The more, the more each submission looks through.
    static constexpr std::size_t kMostOpenBatches = 32;

    void runPass(const RenderTarget& target, Into into, const Rect& area, Rgba background, const Painter& paint);
    /// Chooses the call that geometry within `bounds` (in the world) joins, and makes it the current one.
    void prepareFor(const Material& material, const Transform& world, const Rect& bounds, std::size_t corners);
    /// The earliest waiting call of the material that nothing waiting after it could cover where the geometry goes,
    /// or null. Out of order the geometry must also agree on being shrunk; neighbours have always shared a call.
    Batch* joinableBatch(const Material& material, const Rect& reach, bool shrunk, std::size_t corners);
    Batch& openBatch(const Material& material);
    void addQuad(const Quad& quad, const Transform& world);
    void addPolygon(std::span<const Vertex> corners, const Transform& world);
    void moveOnFromFullBatch();
    void applyStencils();
    /// Makes the calls that wait, in order.
    void flush();
    void draw(Batch& batch);

    std::unique_ptr<Screen> screen_;
    std::unique_ptr<GlDevice> device_;
    /// The first `openBatches_` wait to be drawn, in this order; the rest are kept for their room.
    std::vector<std::unique_ptr<Batch>> batches_;
    std::size_t openBatches_ = 0;
    /// The call that the present submission goes into, and the part of the world that the submission may touch.
    Batch* current_ = nullptr;
    Rect reach_;
    Pass pass_;
    int drawCalls_ = 0;
    int frameDrawCalls_ = 0;
    DrawListener drawListener_;
};

}  // namespace engine
