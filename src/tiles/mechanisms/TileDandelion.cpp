/*
 * Grows a dandelion level by level and, when it recovers, sends copies of its item across the
 * board. The level lives in the first parameter, and the animation names are built from it.
 * Recover resets the level and the picture at once, while the seeds are still in the air; the step
 * itself waits for the last seed in the list.
 */
#include "tiles/mechanisms/TileDandelion.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "board/GameBoardLogic.h"
#include "component/animation/Spine.h"
#include "engine/actions/Actions.h"
#include "tiles/TileStage.h"
#include "tiles/ZOrder.h"

namespace act = engine::act;
using engine::Vec2;

namespace {

constexpr int kFirstLevel = 1;
constexpr float kFlightSeconds = 0.6f;

std::string standName(int level) {
    return fmt::format("stand_{:02}", level);
}

std::string changeName(int from, int to) {
    return fmt::format("change_{:02}to{:02}", from, to);
}

/// The control point that lofts a seed, so that it comes down on its cell from above.
Vec2 loftOf(Vec2 start, Vec2 end) {
    constexpr float kUphillLoft = 350;
    constexpr float kDownhillLoft = 240;
    constexpr float kLevelLoft = 360;
    constexpr float kLean = 0.2f;

    // The control point leans a fifth of the way across. Going up from (0, 0) to (100, 200), the
    // lean is 20 and the point is (80, 550).
    const float lean = (end.x - start.x) * kLean;
    if (start.y < end.y) return {end.x - lean, end.y + kUphillLoft};
    if (start.y == end.y) return {(start.x + end.x) / 2, start.y + kLevelLoft};
    // A drop within one column uses the start itself, so the seed falls straight down. From (0,
    // 400) to (100, 0) the point is (20, 640).
    return start.x == end.x ? start : Vec2{start.x + lean, start.y + kDownhillLoft};
}

}  // namespace

void TileDandelion::initialize() {
    spineFiles_[State::Normal] = "charge";
    if (property_.params.empty()) property_.params = {kFirstLevel};
}

void TileDandelion::standAnimation() {
    // A ripe dandelion gets no standing loop from here.
    if (getLevel() < getMaxLevel()) playLoop(standName(getLevel()));
}

bool TileDandelion::mergeAnimation(const Animation& step) {
    return mergeIntoWaiting(State::Active, step);
}

TileSprite::Step TileDandelion::playStep(Animation& step) {
    switch (step.state) {
        // One level for the step itself and one for each step merged into it; times is zeroed so
        // that they count once.
        case State::Active: return grow(1 + std::exchange(step.times, 0));
        case State::Bomb: return playOnce(standName(getMaxLevel()));
        case State::Recover:
            puff();
            return step.stage && step.action.get() ? spread(*step.stage, *step.action.get()) : Step::Over;
        default: return Step::Over;
    }
}

TileSprite::Step TileDandelion::grow(int levels) {
    const int level = std::min(getLevel() + levels, getMaxLevel());
    property_.params.front() = level;
    // Only the last change is played: growing from 1 by 2 levels, if ripeness allows, stores 3 and
    // plays "change_02to03".
    return playOnce(changeName(level - 1, level));
}

void TileDandelion::puff() {
    property_.params.front() = kFirstLevel;
    if (!spine_) return;
    spine_->setAnimation(0, changeName(getMaxLevel(), kFirstLevel), false);
    // Queued behind the change on the same track, so the loop starts when the change ends.
    spine_->addAnimation(0, standName(kFirstLevel), true);
}

TileSprite::Step TileDandelion::spread(TileStage& stage, const GameBoardActionDataSet& flight) {
    // With no seed to land, nothing would call the continuation.
    if (flight.coordList.empty()) return Step::Over;

    const Vec2 start = getPosition();
    for (const IntCoord& cell : flight.coordList) {
        TileSprite* seed = create(ItemSpriteType::Item, stage.logic().itemAt(flight.firstPos));
        if (!seed) return Step::Over;

        const Vec2 end = TileStage::getGameItemPosInView(cell);
        // Compares addresses, not cells, so a cell that is listed twice still ends the step once.
        // All flights take equally long, which lets the last one stand for the lot.
        const Done then = &cell == &flight.coordList.back() ? continuation() : Done{};
        // The cell, seed and continuation are copied because they are used after the loop is over;
        // the stage is a reference and has to outlive the flight.
        const auto land = [&stage, cell, seed, then] {
            stage.replaceItemSprite(cell, *seed);
            if (then) then();
        };
        seed->setPosition(start);
        stage.boardNode().addChild(seed, z_order::kFlyingSeed);
        seed->runAction(
            act::sequence({act::bezierTo(kFlightSeconds, {start, loftOf(start, end), end}), act::call(land)}));
    }
    return Step::Playing;
}
