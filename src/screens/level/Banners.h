#pragma once

#include <functional>

namespace engine {
class Node;
}

/// The words that the game screen shows over the board. Each plays once, in the middle of a layer that covers the
/// screen, and calls `done` at its end unless the layer has gone by then.
namespace zun::banners {

void playShuffle(engine::Node& layer);
void playVictory(engine::Node& layer, std::function<void()> done);
/// Lets the praise of the last combo finish first.
void playNoMoves(engine::Node& layer, std::function<void()> done);

}  // namespace zun::banners
