/*
 * Gathers submitted geometry into a list of waiting batches and hands them to the GL device,
 * oldest first, at a flush. Each draw function measures its geometry in the world, lets
 * `prepareFor` choose the batch in `current_`, then adds to it corner by corner. A batch is drawn
 * with the device state in force at the flush, so stencil and target changes must flush first.
 * Clip rectangles need no flush, since they go along with the geometry as it is added. `runPass`
 * brackets the drawing into one target and restores the pass it interrupted, so a texture can be
 * drawn in mid-frame.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/render/Batch.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/GlDevice.h"

namespace engine {
namespace {

constexpr Rgba kScreenBackground{0, 0, 0, 255};

/// Below half size, a quarter of the area, plain filtering skips texels and sparkles.
constexpr float kShrunkArea = 0.25f;

/// The part of the world that all of `surface` shows, when `target`, within it, shows `area`.
Rect areaAround(const Rect& area, const RenderTarget& target, const RenderTarget& surface) {
    // The width alone sets the scale, so `area` must not have zero width. If 1600 pixels show 800
    // units, a unit is 2 pixels, and a target 100 pixels in from the surface's left gives a result
    // that starts 50 units left of `area`.
    const float pixelsPerUnit = static_cast<float>(target.size.width) / area.width;
    const int left = target.x - surface.x;
    // A texture's rows go from its top, and the screen's from its bottom.
    const int bottom =
        target.texture ? (surface.y + surface.size.height) - (target.y + target.size.height) : target.y - surface.y;
    const Vec2 corner = area.origin() - Vec2(static_cast<float>(left), static_cast<float>(bottom)) / pixelsPerUnit;
    return Rect::at(corner, surface.size.toSize() * (1 / pixelsPerUnit));
}

/// In the vertices' own space.
Rect boundsOf(std::span<const Vertex> vertices) {
    // Needs at least one vertex. Starting from a vertex, not from the origin, keeps (0, 0) out of
    // the bounds unless the geometry reaches it.
    Rect bounds = Rect::at(vertices.front().position, {});
    for (const Vertex& vertex : vertices) bounds = bounds.united(Rect::at(vertex.position, {}));
    return bounds;
}

}  // namespace

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::drawQuads(const Material& material, std::span<const Quad> quads, const Transform& world) {
    if (!isDrawing() || quads.empty()) return;
    Rect local = Rect::at(quads.front().topLeft.position, {});
    for (const Quad& quad : quads) {
        local = local.united(boundsOf(std::array{quad.topLeft, quad.bottomLeft, quad.bottomRight, quad.topRight}));
    }
    prepareFor(material, world, world.apply(local), 4 * quads.size());
    for (const Quad& quad : quads) addQuad(quad, world);
}

void Renderer::drawTriangles(const Material& material, std::span<const Vertex> vertices, const Transform& world) {
    if (!isDrawing() || vertices.size() < 3) return;
    prepareFor(material, world, world.apply(boundsOf(vertices)), vertices.size());
    // A remainder is left out: seven vertices make two triangles, and the seventh only counts
    // towards the bounds.
    for (std::size_t i = 0; i + 3 <= vertices.size(); i += 3) addPolygon(vertices.subspan(i, 3), world);
}

void Renderer::drawTriangles(const Material& material, std::span<const Vertex> vertices,
                             std::span<const std::uint16_t> indices, const Transform& world) {
    if (!isDrawing() || indices.size() < 3) return;
    // Room is asked for by index, because each triangle is added with its own three corners: four
    // vertices shared by six indices count as six. Each index must be below `vertices.size()`.
    prepareFor(material, world, world.apply(boundsOf(vertices)), indices.size());
    for (std::size_t i = 0; i + 3 <= indices.size(); i += 3) {
        addPolygon(std::array{vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]}, world);
    }
}

void Renderer::drawConvexPolygon(const Material& material, std::span<const Vertex> corners, const Transform& world) {
    if (!isDrawing() || corners.size() < 3) return;
    prepareFor(material, world, world.apply(boundsOf(corners)), corners.size());
    addPolygon(corners, world);
}

void Renderer::prepareFor(const Material& material, const Transform& world, const Rect& bounds, std::size_t corners) {
    // The innermost rectangle is enough, since `pushClipRect` has already cut it to those around
    // it. Parts clipped away then don't keep later geometry from joining earlier batches.
    const Rect reach = pass_.clipRects.empty() ? bounds : bounds.intersection(pass_.clipRects.back());
    // The determinant is how much the transform scales areas, negative when it mirrors. At one
    // pixel to a unit, a scale of 0.4 both ways gives 0.16 and counts as shrunk, while 0.6 gives
    // 0.36 and does not.
    const float area = std::abs(world.a * world.d - world.b * world.c) * pass_.pixelsPerUnit * pass_.pixelsPerUnit;
    const bool shrunk = area < kShrunkArea;
    reach_ = reach;
    current_ = joinableBatch(material, reach, shrunk, corners);
    if (!current_) current_ = &openBatch(material);
    current_->cover(reach);
    if (shrunk) current_->markShrunk();
}

Batch* Renderer::joinableBatch(const Material& material, const Rect& reach, bool shrunk, std::size_t corners) {
    // A pixel's width of margin keeps rounding from deciding whether two pieces touch.
    const float margin = 1 / pass_.pixelsPerUnit;
    Batch* joinable = nullptr;
    // Goes from the newest batch back, so the last match kept is the earliest. With a sheet's
    // batch and then a font's waiting, a new quad from the sheet joins the first if it stays clear
    // of the label; if it may touch the label, the search ends there and a new batch is opened.
    for (std::size_t i = openBatches_; i-- > 0;) {
        Batch& batch = *batches_[i];
        // A call is drawn from mipmaps if any of it is shrunk. Neighbours have always shared one regardless; what
        // joins out of order must agree, or its look would depend on what happens to be drawn near it.
        const bool last = i + 1 == openBatches_;
        const bool agrees = last || batch.isShrunk() == shrunk;
        // The newest batch may be joined even when the submission won't all fit, as the remainder
        // simply goes on in the next batch.
        if (batch.material() == material && agrees && (last || batch.hasRoomFor(corners))) joinable = &batch;
        if (batch.mayOverlap(reach, margin)) break;
    }
    return joinable;
}

Batch& Renderer::openBatch(const Material& material) {
    // The flush sets `openBatches_` to 0 and `current_` to null, so callers must assign the batch
    // returned here to `current_` before adding anything.
    if (openBatches_ == kMostOpenBatches) flush();
    if (openBatches_ == batches_.size()) batches_.push_back(std::make_unique<Batch>());
    Batch& batch = *batches_[openBatches_++];
    batch.setMaterial(material);
    return batch;
}

void Renderer::addQuad(const Quad& quad, const Transform& world) {
    if (!pass_.clipRects.empty()) {
        // Clipping can change the number of corners, so a clipped quad goes in as a polygon, its
        // corners in order around the outline.
        return addPolygon(std::array{quad.topLeft, quad.bottomLeft, quad.bottomRight, quad.topRight}, world);
    }
    if (!current_->hasRoomFor(4)) moveOnFromFullBatch();
    current_->addQuad(quad, world);
}

void Renderer::addPolygon(std::span<const Vertex> corners, const Transform& world) {
    if (!current_->hasRoomFor(corners.size())) moveOnFromFullBatch();
    current_->addPolygon(corners, world, pass_.clipRects.empty() ? nullptr : &pass_.clipRects.back());
}

void Renderer::moveOnFromFullBatch() {
    // The rest of the submission is drawn after what it has put in already, and may not touch what waits since.
    const Material material = current_->material();
    // Read, like the material, before `openBatch`: that may flush, which empties the old batch and
    // sets `current_` to null.
    const bool shrunk = current_->isShrunk();
    current_ = &openBatch(material);
    current_->cover(reach_);
    if (shrunk) current_->markShrunk();
}

void Renderer::flush() {
    for (std::size_t i = 0; i < openBatches_; ++i) draw(*batches_[i]);
    openBatches_ = 0;
    current_ = nullptr;
}

void Renderer::draw(Batch& batch) {
    // A batch without indices costs no draw call and is not reported to the listener.
    if (!batch.indices().empty()) {
        device_->draw(batch, pass_.paintingStencil ? pass_.paintingStencil->alphaThreshold : std::nullopt);
        ++drawCalls_;
        if (drawListener_) {
            drawListener_({batch.material(), batch.vertices(), batch.indices(), pass_.paintingStencil.has_value(),
                           pass_.intoTexture});
        }
    }
    batch.clear();
    // What it held on to may go now.
    batch.setMaterial({});
}

// Push and pop both do nothing while not drawing, so a pair must be made in the same drawing
// state, or the stack gets out of step.
void Renderer::pushClipRect(const Rect& worldRect) {
    if (!isDrawing()) return;
    pass_.clipRects.push_back(pass_.clipRects.empty() ? worldRect : worldRect.intersection(pass_.clipRects.back()));
}

void Renderer::popClipRect() {
    if (isDrawing()) pass_.clipRects.pop_back();
}

void Renderer::pushStencil(const StencilMode& mode, const Painter& paintStencil) {
    const auto bit = static_cast<int>(pass_.stencils.size());
    // The painter is still called where the stencil can't be honoured, and an empty entry is
    // pushed so that the matching `popStencil` has something to remove.
    if (!isDrawing() || pass_.paintingStencil || bit >= GlDevice::kStencilBits) {
        withoutDrawing(paintStencil);
        pass_.stencils.emplace_back();
        return;
    }
    // What waits was submitted before this stencil and must be drawn under the old test. The
    // second flush must come before `paintingStencil` is reset, because `draw` takes the alpha
    // threshold from it.
    flush();
    device_->startStencil(bit);
    pass_.paintingStencil = mode;
    paintStencil();
    flush();
    pass_.paintingStencil.reset();
    pass_.stencils.emplace_back(mode.inverted);
    applyStencils();
}

void Renderer::popStencil() {
    const bool honoured = pass_.stencils.back().has_value();
    pass_.stencils.pop_back();
    // An entry that was not honoured never changed the device's test, so there is nothing to flush
    // or restore.
    if (!honoured) return;
    flush();
    applyStencils();
}

void Renderer::withoutDrawing(const Painter& paint) {
    const bool wasDrawing = std::exchange(pass_.drawing, false);
    paint();
    pass_.drawing = wasDrawing;
}

void Renderer::applyStencils() {
    unsigned tested = 0;
    unsigned wanted = 0;
    // Each open stencil has the bit of its depth. A normal one with an inverted one inside it
    // gives tested 0b11 and wanted 0b01; with none open both are 0.
    for (std::size_t bit = 0; bit < pass_.stencils.size() && pass_.stencils[bit].has_value(); ++bit) {
        const bool inverted = *pass_.stencils[bit];
        tested |= 1U << bit;
        if (!inverted) wanted |= 1U << bit;
    }
    device_->testStencil(tested, wanted);
}

void Renderer::attach(std::unique_ptr<Screen> screen) {
    // `screen_` is declared before `device_`, so the device is destroyed first, while the screen
    // still keeps the GL context current.
    screen_ = std::move(screen);
    device_ = std::make_unique<GlDevice>();
}

void Renderer::drawFrame(const Rect& area, const Painter& paint, const Painter& paintBars) {
    if (!hasScreen()) return paint();
    // Textures drawn from within `paint` count towards the frame; calls made between frames are
    // dropped here.
    drawCalls_ = 0;
    const RenderTarget target = screen_->target();
    const RenderTarget surface = screen_->surface();
    if (target != surface) {
        // The bars must come first: this pass clears the whole surface, the scene's part included.
        runPass(surface, Into::Screen, areaAround(area, target, surface), kScreenBackground, [&] {
            if (paintBars) paintBars();
        });
    }
    runPass(target, Into::Screen, area, kScreenBackground, paint);
    frameDrawCalls_ = drawCalls_;
    screen_->frameDrawn();
    device_->endFrame();
}

std::uint64_t Renderer::frame() const {
    return device_ ? device_->frame() : 0;
}

void Renderer::drawInto(Texture& texture, const Rect& area, Rgba background, const Painter& paint) {
    if (!hasScreen()) return paint();
    // The background is premultiplied to match the pixels a texture holds.
    runPass({&texture, 0, 0, texture.getPixelSize()}, Into::Texture, area, background.premultiplied(), paint);
}

void Renderer::runPass(const RenderTarget& target, Into into, const Rect& area, Rgba background, const Painter& paint) {
    // Batches of the interrupted pass must reach their own target before it changes.
    flush();
    const float pixelsPerUnit = static_cast<float>(target.size.width) / area.width;
    // The new pass starts with no clip rectangles or stencils, so those of an interrupted frame
    // don't cut what goes into a texture. Only a pointer to `target` is kept, so it must outlive
    // this call.
    Pass interrupted = std::exchange(pass_, {true, pixelsPerUnit, &target, area, into == Into::Texture});
    device_->setTarget(target, area);
    applyStencils();
    device_->clear(background);

    paint();
    // Must come before `pass_` is restored, as `draw` reads the pass and the device still has this
    // target.
    flush();

    pass_ = std::move(interrupted);
    // The outermost pass interrupted nothing and has no target to go back to.
    if (!pass_.target) return;
    device_->setTarget(*pass_.target, pass_.area);
    applyStencils();
}

Image Renderer::screenshot() {
    if (!hasScreen()) return {};
    Image image = device_->readPixels(screen_->surface());
    for (Rgba& pixel : image.pixels()) pixel.a = kScreenBackground.a;
    return image;
}

void Renderer::preload(Texture& texture) {
    // Otherwise the upload is left to the first draw.
    if (hasScreen() && screen_->isRealTime()) device_->upload(texture);
}

}  // namespace engine
