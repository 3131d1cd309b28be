/*
 * Draws one picture as a grid of up to nine quads, so that the borders keep their size while the
 * middle takes up the rest. Each axis is handled alone: the insets cut the picture and the content
 * size into three matching slices, and draw() pairs each row with each column. Slices are measured
 * on the untrimmed picture and then narrowed to the part a sheet has stored. The insets outlive a
 * change of frame, while the content size is reset by it.
 */
#include "engine/nodes/NineSliceSprite.h"

#include <algorithm>
#include <array>

#include "engine/render/SpriteFrameCache.h"

namespace engine {
namespace {

/// The part of a picture's width or height that one of the three slices shows, and where it shows it.
struct Slice {
    // The source range is in pixels of the untrimmed picture, the other in the node's own units.
    float sourceStart;
    float sourceEnd;
    float start;
    float end;

    /// Without what a sheet has trimmed away.
    Slice within(float low, float high) const {
        // An empty slice has no length to divide by. It can still cover ground: insets of 15 and
        // 15 on a picture 30 wide leave an empty middle, which is stretched between the borders.
        if (sourceEnd <= sourceStart) return sourceStart >= low && sourceStart <= high ? *this : Slice{};
        const float from = std::clamp(low, sourceStart, sourceEnd);
        const float to = std::clamp(high, sourceStart, sourceEnd);
        // Trimming moves the shown edge in proportion. If source 10..20 is shown at 10..80 and the
        // stored part begins at 12, the slice begins at 10 + 0.2 * 70 = 24.
        const auto place = [&](float source) {
            return lerp(start, end, (source - sourceStart) / (sourceEnd - sourceStart));
        };
        return {from, to, place(from), place(to)};
    }
};

// Borders that do not fit shrink by one factor and then meet: length 30 with borders 20 and 40
// gives the cuts 0, 10, 10, 30.
std::array<float, 4> cutsOf(float length, float first, float last) {
    const float shrink = first + last > length ? length / (first + last) : 1;
    return {0, first * shrink, length - last * shrink, length};
}

std::array<Slice, 3> slicesOf(float sourceLength, float length, float first, float last) {
    const auto source = cutsOf(sourceLength, std::max(first, 0.f), std::max(last, 0.f));
    // The shown borders come from the source cuts, already shrunk to fit the picture. Insets of 10
    // on 30 pixels, shown at 100, pair 0, 10, 20, 30 with 0, 10, 90, 100.
    const auto shown = cutsOf(std::max(length, 0.f), source[1], sourceLength - source[2]);
    std::array<Slice, 3> slices{};
    for (std::size_t i = 0; i < slices.size(); ++i) slices[i] = {source[i], source[i + 1], shown[i], shown[i + 1]};
    return slices;
}

}  // namespace

NineSliceSprite* NineSliceSprite::create(const std::string& picture) {
    auto* sprite = make<NineSliceSprite>();
    return sprite->setPicture(picture) ? sprite : nullptr;
}

NineSliceSprite::NineSliceSprite() {
    setAnchorPoint(kMiddle);
}

bool NineSliceSprite::setPicture(const std::string& picture) {
    SpriteFrame* frame = SpriteFrameCache::instance().findPicture(picture);
    setSpriteFrame(frame);
    return frame != nullptr;
}

void NineSliceSprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    frame_ = frame;
    setContentSize(frame->getOriginalSize());
}

Size NineSliceSprite::getOriginalSize() const {
    return frame_ ? frame_->getOriginalSize() : Size{};
}

Insets NineSliceSprite::getInsets() const {
    // Insets that are all zero count as unset, so they give thirds and not a picture without
    // borders.
    if (insets_ != Insets{}) return insets_;
    const Size third = getOriginalSize() * (1.f / 3);
    return {third.width, third.width, third.height, third.height};
}

void NineSliceSprite::setCapInsets(const Rect& middle) {
    // The right and bottom insets are measured from the far edges of the present frame, so the
    // frame has to be set first. In a 30 by 30 picture, a middle at 10, 5 of size 10 by 10 gives
    // left 10, right 10, top 5 and bottom 15.
    const Size whole = getOriginalSize();
    insets_ = middle == Rect{} ? Insets{}
                               : Insets{middle.x, whole.width - middle.right(), middle.y, whole.height - middle.top()};
}

void NineSliceSprite::draw(Renderer& renderer, const Transform& world) {
    if (!frame_ || !renderer.shows(getDisplayedColor())) return;
    const TextureRegion& region = frame_->getRegion();
    const Rect stored = region.trimmedArea();
    const Insets insets = getInsets();
    const Size size = getContentSize();

    // Rows run from the bottom up, hence the bottom inset comes first.
    for (const Slice& row : slicesOf(region.originalSize.height, size.height, insets.bottom, insets.top)) {
        for (const Slice& column : slicesOf(region.originalSize.width, size.width, insets.left, insets.right)) {
            const Slice x = column.within(stored.x, stored.right());
            const Slice y = row.within(stored.y, stored.top());
            // Slices that were trimmed away or squeezed to nothing add no quad.
            if (x.end <= x.start || y.end <= y.start) continue;
            const Rect part{x.sourceStart, y.sourceStart, x.sourceEnd - x.sourceStart, y.sourceEnd - y.sourceStart};
            Quad quad =
                region.quadShowing(part, {x.start, y.start, x.end - x.start, y.end - y.start}, *frame_->getTexture());
            quad.setColor(vertexColor());
            renderer.drawQuad(materialWith(frame_->getTexture()), quad, world);
        }
    }
}

}  // namespace engine
