/*
 * Plays a lamp whose charge is both its level and part of its animation names. Every change of
 * charge in a step goes through chargeTo.
 */
#include "tiles/mechanisms/TileMagicLamp.h"

#include <fmt/format.h>

#include "tiles/TileTimes.h"

namespace {

/// What the skeleton calls the row, column and wrap lamps.
constexpr std::array kWords{"heng", "shu", "wrap"};

}  // namespace

void TileMagicLamp::initialize() {
    spineFiles_[State::Normal] = "magic_eye";
    skin_ = std::to_string(property_.level);
    if (property_.params.empty()) property_.params = {0};
}

TileSprite::Step TileMagicLamp::playStep(Animation& step) {
    if (step.state == State::Recover) return chargeTo(0);
    // A full lamp takes no more charge, and the hit then only takes time.
    if (step.state == State::Broken && getLevel() < GameItemData::kFullLampLevel) return chargeTo(getLevel() + 1);
    return delayPlayAnimation(kPlainHitSeconds);
}

void TileMagicLamp::standAnimation() {
    playLoop(standName());
}

std::string TileMagicLamp::standName() const {
    // The kind indexes kWords, so the lamp kinds must be consecutive and in the order of the
    // words.
    return fmt::format("magiceye_{}_{:02}", kWords[static_cast<std::size_t>(getKind() - tiles::kLamps.first)],
                       getLevel());
}

TileSprite::Step TileMagicLamp::chargeTo(int charge) {
    // Built before the charge is stored, as standName() reads the old one: a row lamp going from 1
    // to 2 plays "magiceye_heng_01to02".
    const std::string change = fmt::format("{}to{:02}", standName(), charge);
    property_.params.front() = charge;
    return playOnce(change);
}
