/*
 * Shows a block of ground as a pile of pictures and takes them off from the top as the level
 * falls.
 */
#include "tiles/dig/TileDigGround.h"

#include <fmt/format.h>

#include "board/model/IntCoord.h"
#include "component/particles/ExtendParticleDataManager.h"
#include "component/particles/ParticleGroup.h"
#include "engine/nodes/Sprite.h"

TileDigGround::TileDigGround(int level) : level_(level) {
    setCascadeOpacityEnabled(true);
    for (int layer = 0; layer < level; ++layer) {
        auto* picture = engine::Sprite::createWithSpriteFrameName(fmt::format("bubbles/cloud_{}.png", layer));
        // A missing picture ends the pile early, so there may be fewer layers than the level says.
        if (!picture) break;
        // Fits the width to one cell; the height scales by the same factor.
        picture->setScale(kCellSize / picture->getContentSize().width);
        addChild(picture);
        layers_.emplace_back(picture);
    }
}

void TileDigGround::changeLevel(int level, const std::function<void()>& done) {
    level_ = level;
    // Three layers and a new level of 1 lose two. With a pile shorter than the level nothing is
    // removed.
    while (!layers_.empty() && std::ssize(layers_) > level) {
        layers_.back()->removeFromParent();
        layers_.pop_back();
    }
    // The spray goes beside the block, which may be gone in a moment.
    cc::ParticleGroup* spray = cc::ExtendParticleDataManager::instance().createParticleGroupByName("dig_spray");
    if (spray && getParent()) {
        spray->setPosition(getPosition());
        getParent()->addChild(spray, getLocalZOrder() + 1);
    }
    // This comes last, as the callback may do away with the block, and no member is used after it.
    if (done) done();
}
