#pragma once

namespace zun {

/// Stands items of one width side by side about their parent's origin. The row starts by its mean width an item, which
/// leaves it a little to the right; the layouts allow for that. It must not be empty.
void layOutBoosterRow(const auto& items, float gap) {
    const auto count = static_cast<float>(items.size());
    const float pitch = items.front()->getContentSize().width + gap;
    const float meanWidth = (count * pitch - gap) / count;
    float x = -(count - 1) / 2 * meanWidth;
    for (const auto& item : items) {
        item->setPositionX(x);
        x += pitch;
    }
}

}  // namespace zun
