#pragma once

#include "engine/input/Listener.h"

namespace engine {

/// A listener that keeps the wheel from everything under its node while `blocks` holds. Whatever shields the scene
/// from touches needs one too, or the map would scroll behind a dialog.
inline WheelListener* makeWheelBlocker(std::function<bool()> blocks) {
    auto* listener = make<WheelListener>();
    listener->onWheel = [blocks = std::move(blocks)](WheelEvent& wheel) {
        if (blocks()) wheel.stopPropagation();
    };
    return listener;
}

}  // namespace engine
