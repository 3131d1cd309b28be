/*
 * Sizes, places and fades the thumb of a scroll view. The view wakes it when the container moves,
 * calls `fade` on each update and `follow` before drawing its contents, so `draw` just paints the
 * rectangle left there.
 */
#include "engine/widgets/ScrollBar.h"

#include <algorithm>

#include "engine/widgets/ScrollView.h"

namespace engine {
namespace {

constexpr float kThickness = 6;
constexpr float kShortestThumb = 24;
constexpr float kFadeSeconds = 0.3f;
constexpr Rgba kThumbColor{40, 40, 40, 110};

}  // namespace

void ScrollBar::fade(float seconds) {
    secondsLeft_ = std::max(secondsLeft_ - seconds, 0.0f);
    // Full until 0.3 seconds are left, then falling evenly: 0.15 seconds give half.
    setOpacity(static_cast<std::uint8_t>(kOpaque * std::min(secondsLeft_ / kFadeSeconds, 1.0f)));
}

void ScrollBar::follow(const ScrollView& view) {
    const bool sideways = view.getDirection() == ScrollView::Direction::Horizontal;
    const Size window = view.getContentSize();
    const float shown = sideways ? window.width : window.height;
    const float whole = sideways ? view.getInnerContainerSize().width : view.getInnerContainerSize().height;
    const float track = shown - 2 * inset_.y;
    thumb_ = {};
    if (whole <= shown || track < kShortestThumb) return;

    const float length = std::max(track * shown / whole, kShortestThumb);
    const float start = inset_.y + (track - length) * view.getScrolledPercent() / 100;
    // `start` counts from the top, but y runs upwards. A 324 high window over 1296 of content has
    // a 300 track and a 75 thumb, whose y at 0 percent is 324 - 12 - 75 = 237.
    thumb_ = sideways ? Rect{start, inset_.x - kThickness / 2, length, kThickness}
                      : Rect{window.width - inset_.x - kThickness / 2, shown - start - length, kThickness, length};
}

void ScrollBar::draw(Renderer& renderer, const Transform& world) {
    const Rgba color = modulated(vertexColor(), kThumbColor.premultiplied());
    if (renderer.shows(color)) renderer.drawQuad(materialWith(nullptr), Quad::covering(thumb_, {}, color), world);
}

}  // namespace engine
