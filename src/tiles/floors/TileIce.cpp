#include "tiles/floors/TileIce.h"

namespace {

constexpr int kShardsZOrder = 42;

}  // namespace

void TileIce::initialize() {
    setLayers(tiles::kIce, "icefloor");
    particles_[State::Effect] = "ice_broken";
}

TileSprite::Step TileIce::redraw() {
    const Step redrawn = LayeredTile::redraw();
    return addParticle(State::Effect, getParent(), kShardsZOrder, continuation()) ? Step::Playing : redrawn;
}
