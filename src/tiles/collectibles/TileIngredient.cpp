/*
 * Builds the fruit's skeleton and animation names from one parameter, so that all of them agree on
 * the look.
 */
#include "tiles/collectibles/TileIngredient.h"

#include "engine/base/Random.h"

void TileIngredient::initialize() {
    // This must come before skeleton(), which reads the front of the list. A look that is given is
    // kept, even 0.
    if (property_.params.empty()) property_.params = {engine::Random::looks().below(GameItemData::kIngredientLooks)};
    spineFiles_[State::Normal] = skeleton();
    localZOrderOffset_ = 1;
}

TileSprite::Step TileIngredient::playStep(Animation& step) {
    return step.state == State::Active ? playOnce(skeleton() + "_touch") : Step::Over;
}

void TileIngredient::standAnimation() {
    playLoop(skeleton() + "_stand");
}

std::string TileIngredient::skeleton() const {
    return property_.params.front() != 0 ? "collection_01" : "collection_02";
}
