/*
 * Draws ice as a layered tile; a redraw that gets particles lasts until they call the
 * continuation, and otherwise as the base says.
 */
#include "tiles/floors/TileIce.h"

#include "tiles/ZOrder.h"

void TileIce::initialize() {
    setLayers(tiles::kIce, "icefloor");
    particles_[State::Effect] = "ice_broken";
}

TileSprite::Step TileIce::redraw() {
    const Step redrawn = LayeredTile::redraw();
    return addParticle(State::Effect, getParent(), z_order::kLifted, continuation()) ? Step::Playing : redrawn;
}
