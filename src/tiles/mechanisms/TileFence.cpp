/*
 * Finds the fence's side from its kind and lays the skeleton and the picture along it.
 */
#include "tiles/mechanisms/TileFence.h"

#include "component/animation/Spine.h"
#include "tiles/mechanisms/SideLayout.h"

void TileFence::initialize() {
    for (TileSide side : kSides) {
        if (tiles::fencesOn(side).contains(getKind())) side_ = side;
    }
    // The side picks the set of layers, so the search has to come first.
    setLayers(tiles::fencesOn(side_), "movabledivide");
}

bool TileFence::initSprite() {
    // Made before the base runs, and kept if it is already there.
    if (!sprite_) sprite_ = engine::make<Sprite>();
    return LayeredTile::initSprite();
}

void TileFence::layout() {
    if (spine_) layAlongSide(*spine_, side_);
    if (sprite_) layAlongSide(*sprite_, side_);
}
