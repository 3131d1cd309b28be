/*
 * Builds a row of icons from the level's targets and passes each update to the icon with the same
 * key. `targetItems_` holds only the icons still counting: a finished one leaves the list but
 * stays in the row, where the player still sees it.
 */
#include "screens/level/targets/LevelTargetPanel.h"

#include <algorithm>
#include <utility>

#include "board/model/SeaAnimal.h"
#include "player/GameData.h"
#include "screens/level/targets/OrderTarget.h"
#include "widgets/LayoutPart.h"

namespace {

constexpr auto kLayout = "battleui";
constexpr auto kRow = "or3";
constexpr auto kFlightCheck = "FlyOverCallBack";
/// Each icon after the first makes them all this much smaller.
constexpr float kShrinkPerIcon = 1.0f / 12;

/// From the centre of an animal's top left cell to its own.
engine::Vec2 offsetToCentre(SeaAnimalKind shape) {
    const IntCoord size = seaAnimalSize(shape);
    if (size.row == 0) return {0, 0};
    const float halfCell = kCellSize * GameData::instance().boardScale / 2;
    // Right by half the extra columns and down by half the extra rows: for an animal of 2 by 2 on
    // cells 80 wide, that is 40 and -40.
    return {static_cast<float>(size.col - 1) * halfCell, static_cast<float>(1 - size.row) * halfCell};
}

}  // namespace

LevelTargetPanel::LevelTargetPanel() : row_(addLayoutPart(*this, kLayout, kRow)) {}

void LevelTargetPanel::setTargets(const std::vector<Target>& targets) {
    if (std::exchange(hasTargets_, true)) return;

    const float gaps = static_cast<float>(targets.size()) - 1;
    const float scale = 1 - gaps * kShrinkPerIcon;
    for (const Target& target : targets) {
        auto* icon = OrderTarget::create();
        icon->init(target.key, target.count);
        icon->initTargetPanel();
        icon->setFlies(target.flyToPanel);
        icon->setScale(scale);
        // The size of the list serves as the index of the icon, so the place is worked out before
        // the icon is added. Three icons 120 wide get the scale 1 - 2/12, which makes them 100
        // wide, and stand at -100, 0 and 100.
        icon->setPositionX(icon->getContentSize().width * scale * (static_cast<float>(targetItems_.size()) - gaps / 2));
        row_.addChild(icon);
        targetItems_.push_back(icon);
        totalTargetCount_ += target.count;
    }
}

void LevelTargetPanel::setTargetNumber(OrderKey key, TargetUpdate update, engine::Node& flyLayer,
                                       const TargetBase::Done& onCompleted) {
    // Moves the start of the flight from the corner cell to the middle of the animal.
    if (key.kind == GameItemOrderType::SeaAnimal) update.from += offsetToCentre(SeaAnimalKind{update.variant});
    for (TargetBase* icon : targetItems_) {
        if (icon->key() == key) icon->setTargetNumber(update, flyLayer, onCompleted);
    }
    // Done after the loop, since erasing within it would upset the iteration.
    std::erase_if(targetItems_, [](const TargetBase* icon) { return icon->isFinished(); });
}

void LevelTargetPanel::registerTargetFlyOverCallBack(std::function<void()> callback) {
    schedule(kFlightCheck, 0, [this, callback = std::move(callback)](float) {
        // Checked on each tick. With an empty list the first check already passes.
        if (std::ranges::any_of(targetItems_, &TargetBase::piecesInFlight)) return;
        unschedule(kFlightCheck);
        if (callback) callback();
    });
}

int LevelTargetPanel::getAllSurPlusNum() const {
    int sum = 0;
    // An icon that is past its goal counts as 0, so that it cannot hide what another still needs.
    for (const TargetBase* icon : targetItems_) sum += std::max(0, icon->remaining());
    return sum;
}
