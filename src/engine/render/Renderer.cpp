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

}  // namespace

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::drawQuads(const Material& material, std::span<const Quad> quads, const Transform& world) {
    if (!isDrawing()) return;
    prepareFor(material, world);
    for (const Quad& quad : quads) {
        if (pass_.clipRects.empty() && batch_->hasRoomFor(4)) {
            batch_->addQuad(quad, world);
        } else {
            addPolygon(std::array{quad.topLeft, quad.bottomLeft, quad.bottomRight, quad.topRight}, world);
        }
    }
}

void Renderer::drawTriangles(const Material& material, std::span<const Vertex> vertices, const Transform& world) {
    if (!isDrawing()) return;
    prepareFor(material, world);
    for (std::size_t i = 0; i + 3 <= vertices.size(); i += 3) addPolygon(vertices.subspan(i, 3), world);
}

void Renderer::drawTriangles(const Material& material, std::span<const Vertex> vertices,
                             std::span<const std::uint16_t> indices, const Transform& world) {
    if (!isDrawing()) return;
    prepareFor(material, world);
    for (std::size_t i = 0; i + 3 <= indices.size(); i += 3) {
        addPolygon(std::array{vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]}, world);
    }
}

void Renderer::drawConvexPolygon(const Material& material, std::span<const Vertex> corners, const Transform& world) {
    if (!isDrawing()) return;
    prepareFor(material, world);
    addPolygon(corners, world);
}

void Renderer::prepareFor(const Material& material, const Transform& world) {
    if (material != batch_->material()) {
        flush();
        batch_->setMaterial(material);
    }
    const float area = std::abs(world.a * world.d - world.b * world.c) * pass_.pixelsPerUnit * pass_.pixelsPerUnit;
    if (area < kShrunkArea) batch_->markShrunk();
}

void Renderer::addPolygon(std::span<const Vertex> corners, const Transform& world) {
    if (!batch_->hasRoomFor(corners.size())) flush();
    batch_->addPolygon(corners, world, pass_.clipRects.empty() ? nullptr : &pass_.clipRects.back());
}

void Renderer::flush() {
    if (!batch_->indices().empty()) {
        device_->draw(*batch_, pass_.paintingStencil ? pass_.paintingStencil->alphaThreshold : std::nullopt);
        ++drawCalls_;
        if (drawListener_) tellListener();
    }
    batch_->clear();
}

void Renderer::tellListener() {
    drawListener_({batch_->material(), batch_->vertices(), batch_->indices(), pass_.paintingStencil.has_value(),
                   pass_.intoTexture});
}

void Renderer::pushClipRect(const Rect& worldRect) {
    if (!isDrawing()) return;
    pass_.clipRects.push_back(pass_.clipRects.empty() ? worldRect : worldRect.intersection(pass_.clipRects.back()));
}

void Renderer::popClipRect() {
    if (isDrawing()) pass_.clipRects.pop_back();
}

void Renderer::pushStencil(const StencilMode& mode, const Painter& paintStencil) {
    const auto bit = static_cast<int>(pass_.stencils.size());
    if (!isDrawing() || pass_.paintingStencil || bit >= GlDevice::kStencilBits) {
        withoutDrawing(paintStencil);
        pass_.stencils.emplace_back();
        return;
    }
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
    for (std::size_t bit = 0; bit < pass_.stencils.size() && pass_.stencils[bit].has_value(); ++bit) {
        const bool inverted = *pass_.stencils[bit];
        tested |= 1U << bit;
        if (!inverted) wanted |= 1U << bit;
    }
    device_->testStencil(tested, wanted);
}

void Renderer::attach(std::unique_ptr<Screen> screen) {
    screen_ = std::move(screen);
    device_ = std::make_unique<GlDevice>();
    batch_ = std::make_unique<Batch>();
}

void Renderer::drawFrame(const Rect& area, const Painter& paint) {
    if (!hasScreen()) return paint();
    drawCalls_ = 0;
    runPass(screen_->target(), Into::Screen, area, kScreenBackground, paint);
    frameDrawCalls_ = drawCalls_;
    screen_->frameDrawn();
}

void Renderer::drawInto(Texture& texture, const Rect& area, Rgba background, const Painter& paint) {
    if (!hasScreen()) return paint();
    runPass({&texture, 0, 0, texture.getPixelSize()}, Into::Texture, area, background.premultiplied(), paint);
}

void Renderer::runPass(const RenderTarget& target, Into into, const Rect& area, Rgba background, const Painter& paint) {
    flush();
    const float pixelsPerUnit = static_cast<float>(target.size.width) / area.width;
    Pass interrupted = std::exchange(pass_, {true, pixelsPerUnit, &target, area, into == Into::Texture});
    device_->setTarget(target, area);
    applyStencils();
    device_->clear(background);

    paint();
    flush();
    batch_->setMaterial({});

    pass_ = std::move(interrupted);
    if (!pass_.target) return;
    device_->setTarget(*pass_.target, pass_.area);
    applyStencils();
}

Image Renderer::screenshot() {
    if (!hasScreen()) return {};
    Image image = device_->readPixels(screen_->target());
    for (Rgba& pixel : image.pixels()) pixel.a = kScreenBackground.a;
    return image;
}

void Renderer::preload(Texture& texture) {
    if (hasScreen() && screen_->isRealTime()) device_->upload(texture);
}

}  // namespace engine
