// The share of GameExtandPlayLogic that charges or collects: batteries, lamps, crowns, the explorer and sea animals.

#include <algorithm>

#include "board/modes/SeaOrderMode.h"
#include "board/rules/features/FeatureRecord.h"
#include "board/rules/features/GameExtandPlayLogic.h"
#include "board/rules/matching/ScoreCountLogic.h"

namespace {

constexpr int kCrownPoints = 10;
constexpr int kSeaAnimalPoints = 2000;
constexpr float kSeaAnimalPointsScale = 2;

// The matches are gathered into a list before the first record is queued. `done` goes with every
// record, so it belongs to single items and not to the batch.
template <typename Test>
int queueForItems(GameBoardLogic& board, GameItemActionType type, float delay, const GameExtandPlayLogic::Done& done,
                  Test test) {
    const std::vector<GameItemData*> items = board.getItems(test);
    for (const GameItemData* item : items) queueFeature(board, type, done, item->position, kNoCell, delay);
    return static_cast<int>(items.size());
}

// One iced cell under the animal is enough to hold it back; ice elsewhere on the board does not
// matter.
bool isClearOfIce(const GameBoardLogic& board, const SeaAnimal& animal) {
    return std::ranges::none_of(kAllCells,
                                [&](IntCoord pos) { return animal.covers(pos) && board.cellAt(pos).hasIce(); });
}

void collectSeaAnimal(GameBoardLogic& board, SeaAnimal& animal) {
    // `collectSeaAnimals` skips animals with this flag, so a later call cannot credit or pay for
    // the same one again.
    animal.collected = true;
    queueFeature(board, GameItemActionType::DestroyArea, {}, animal.topLeft(), animal.bottomRight());
    board.tryDoOrderList(animal.topLeft(), order::kSeaAnimal, {.extra = static_cast<int>(animal.kind)});

    ScoreCountLogic::addScoreToTotal(board, kSeaAnimalPoints);
    GameBoardActionDataSet& popUp = queueFeature(board, GameItemActionType::Score, {}, animal.topLeft(), kNoCell, 1);
    popUp.intParam = kSeaAnimalPoints;
    popUp.floatParam = kSeaAnimalPointsScale;
}

}  // namespace

int GameExtandPlayLogic::rechargeBatteries(GameBoardLogic& board, const Done& done) {
    return queueForItems(board, GameItemActionType::BatteryRecharge, 1, done, [](const GameItemData& item) {
        // `damage::battery` stops counting at 0 and leaves the item in place, which is the state
        // looked for here.
        return item.is(GameItemType::Battery) && item.batteryCharge == 0;
    });
}

int GameExtandPlayLogic::releaseMagicLamps(GameBoardLogic& board, const Done& done) {
    return queueForItems(board, GameItemActionType::LampRecharge, kWaitForView, done,
                         [](const GameItemData& item) { return item.isLamp() && item.isFullyCharged(); });
}

// Each crown that can fly pays for itself: three of them give 30 points, three flights and a
// return value of 3.
int GameExtandPlayLogic::flyCrown(GameBoardLogic& board, const Done& done) {
    int count = 0;
    for (IntCoord pos : kAllCells) {
        if (!board.isCrownFlyEnable(pos)) continue;
        board.addScoreAction(kCrownPoints, pos, 1);
        queueFeature(board, GameItemActionType::CrownFlight, done, pos);
        ++count;
    }
    return count;
}

// Takes one step per call: with 3 steps owed, a call queues one and leaves 2. Call it only while
// steps are owed, since the count is lowered without a test.
int GameExtandPlayLogic::explore(GameBoardLogic& board, const Done& done) {
    const ExploreRoad& road = board.exploreRoad;
    // `atEnd` comes first, so the item lookup is skipped once the road is finished.
    if (road.atEnd() || !board.itemAt(road.here()).is(GameItemType::Explorer)) {
        board.exploreSteps = 0;  // Nobody will walk them, and the turn cannot end while any are owed.
        return 0;
    }
    --board.exploreSteps;
    queueFeature(board, GameItemActionType::Explore, done, road.here()).intParam = 1;
    return 1;
}

int GameExtandPlayLogic::collectSeaAnimals(GameBoardLogic& board) {
    // The cast gives null in any other mode, and nothing is collected then.
    auto* mode = dynamic_cast<SeaOrderMode*>(board.gameMode.get());
    if (!mode) return 0;
    int count = 0;
    // Taken by reference, so that the collected flag stays in the mode's own list.
    for (SeaAnimal& animal : mode->seaAnimalList) {
        if (animal.collected || !isClearOfIce(board, animal)) continue;
        collectSeaAnimal(board, animal);
        ++count;
    }
    return count;
}
