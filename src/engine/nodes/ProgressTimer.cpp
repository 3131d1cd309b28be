/*
 * Shows part of a picture by building triangles that cover a fraction of it. The shape is first
 * made in a unit square, as a clock-like sweep or a box, and mirrored there if reversed. draw()
 * then maps it onto the picture's stored area for both positions and texture coordinates, and the
 * region's transform stretches the result to the content size.
 */
#include "engine/nodes/ProgressTimer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/SpriteFrameCache.h"

namespace engine {
namespace {

constexpr float kFull = 100;
constexpr float kFullTurn = 360;
constexpr float kFirstCorner = 45;
constexpr float kQuarterTurn = 90;

/// Where a clock's hand at this angle leaves the unit square.
Vec2 onSquare(float degrees) {
    // Sine gives x and cosine y, so 0 degrees points up and angles grow clockwise. Dividing by the
    // larger part pushes the hand out to the edge of a square of -1..1, which is then mapped to
    // 0..1: 90 degrees gives (1, 0.5).
    const Vec2 hand{std::sin(toRadians(degrees)), std::cos(toRadians(degrees))};
    return (hand / std::max(std::abs(hand.x), std::abs(hand.y)) + 1.f) / 2.f;
}

std::vector<Vec2> sweep(float fraction) {
    const float end = fraction * kFullTurn;
    std::vector<Vec2> triangles;
    // Each triangle ends at the next corner (45, 135, 225, 315 degrees) or at the end, because one
    // that spanned a corner would cut it off. A quarter makes two triangles, 0 to 45 and 45 to 90;
    // a full turn makes five.
    for (float from = 0, corner = kFirstCorner; from < end; from = corner, corner += kQuarterTurn) {
        triangles.insert(triangles.end(), {{0.5f, 0.5f}, onSquare(from), onSquare(std::min(corner, end))});
    }
    return triangles;
}

std::vector<Vec2> box(float width, float height) {
    return {{0, 0}, {width, 0}, {width, height}, {0, 0}, {width, height}, {0, height}};
}

}  // namespace

ProgressTimer* ProgressTimer::create(const std::string& picture, Type type) {
    auto* timer = make<ProgressTimer>(type);
    return timer->setPicture(picture) ? timer : nullptr;
}

ProgressTimer::ProgressTimer(Type type) : type_(type) {
    setAnchorPoint(kMiddle);
}

bool ProgressTimer::setPicture(const std::string& picture) {
    SpriteFrame* frame = SpriteFrameCache::instance().findPicture(picture);
    setSpriteFrame(frame);
    return frame != nullptr;
}

void ProgressTimer::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    frame_ = frame;
    setContentSize(frame->getOriginalSize());
}

void ProgressTimer::setPercentage(float percentage) {
    // Testing for above zero first also turns a NaN into 0.
    percentage_ = percentage > 0 ? std::min(percentage, kFull) : 0;
}

/// In fractions of the picture.
std::vector<Vec2> ProgressTimer::shownTriangles() const {
    const float fraction = percentage_ / kFull;
    const bool vertical = type_ == Type::VerticalBar;
    auto triangles = type_ == Type::Radial ? sweep(fraction) : vertical ? box(1, fraction) : box(fraction, 1);
    if (!reverse_) return triangles;
    for (Vec2& point : triangles) {
        // Mirroring x also turns the clockwise sweep into an anticlockwise one that still starts
        // at the top. A bar filled to 0.3 then covers 0.7 to 1.
        float& mirrored = vertical ? point.y : point.x;
        mirrored = 1 - mirrored;
    }
    return triangles;
}

void ProgressTimer::draw(Renderer& renderer, const Transform& world) {
    if (!frame_ || percentage_ == 0 || !renderer.shows(getDisplayedColor())) return;
    const TextureRegion& region = frame_->getRegion();
    const Rect picture = region.trimmedArea();
    std::vector<Vertex> vertices;
    for (const Vec2& fraction : shownTriangles()) {
        // The fraction is of the stored area, so trimmed margins use up no progress. With an area
        // starting at 10 and 80 wide, one half falls at 50.
        const Vec2 point = picture.origin() + fraction * picture.size().toVec2();
        vertices.push_back({point, vertexColor(), region.texCoordAt(point, *frame_->getTexture())});
    }
    renderer.drawTriangles(materialWith(frame_->getTexture()), vertices, world * region.stretchedTo(getContentSize()));
}

}  // namespace engine
