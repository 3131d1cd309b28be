/*
 * Places ingredients on producer cells at the start, then collects them at the exits until the
 * level's total is reached. The hooks after a swap and after the board settles both lead to
 * `tryCollectIngredient`, which alone raises the collected count here. The end condition and the
 * target list are both worked out from that count through `ingredientsLeft`.
 */
#include "board/modes/DropDownMode.h"

#include <algorithm>

#include "board/GameBoardLogic.h"
#include "board/levels/LevelConfig.h"
#include "board/rules/falling/ProductItemLogic.h"

namespace {

constexpr int kMaxSeedingTries = 300;
constexpr int kIngredientScore = 1000;
constexpr int kDropFrames = 18;

}  // namespace

void DropDownMode::initModeSpecial(const LevelConfig& config) {
    board().ingredientTotal = config.ingredients;
    board().ingredientSpawnDensity = config.ingredientSpawnDensity;
    seedIngredients(config.numIngredientsOnScreen);
    if (board().getIngredientsOnScreen() == 0) ProductItemLogic::shoundCome(board(), GameItemType::Ingredient);
}

void DropDownMode::seedIngredients(int wanted) {
    const std::vector<IntCoord>& producers = board().ingredientProducerList;
    // `pick` needs a list with something in it: for a size of 0 it would draw an index between -1
    // and 0.
    if (producers.empty()) return;

    // Picks can repeat or land on items that cannot be replaced, so the tries are capped and fewer
    // than `wanted` may be placed.
    for (int tries = 0; tries < kMaxSeedingTries && board().getIngredientsOnScreen() < wanted; ++tries) {
        GameItemData& item = board().itemAt(board().randomObject.pick(producers));
        if (!item.isNormalAnimal() || item.hasDandelion()) continue;  // A dandelion never lets go of its item.
        item.itemType = GameItemType::Ingredient;
        item.color = Colour::None;
        // The look comes from a separate stream, so it uses up no number of the board's own
        // generator.
        item.ingredientType = board().services().looks().below(GameItemData::kIngredientLooks);
    }
}

bool DropDownMode::tryCollectIngredient(IntCoord pos) {
    GameItemData& item = board().itemAt(pos);
    if (!board().cellAt(pos).isIngredientExit || !item.is(GameItemType::Ingredient)) return false;
    // Already collected by an earlier call. It still answers true, but is not counted or scored
    // again.
    if (item.itemStatus == GameItemStatusType::Destroyed) return true;

    ++board().ingredientsCollected;
    item.addItemStatus(GameItemStatusType::Destroyed);
    board().addScoreAction(kIngredientScore, pos, 1);
    auto& drop = board().addDestroyAction(
        GameBoardActionDataSet::create(GameItemActionType::CollectIngredient, kDropFrames, pos));
    drop.phase = phase::kPass;
    // Read after the count went up, so this ingredient is already left out: the first of 3 sends
    // 2.
    drop.intParam = ingredientsLeft();

    ProductItemLogic::shoundCome(board(), GameItemType::Ingredient);
    ProductItemLogic::resetStep(board(), GameItemType::Ingredient);
    return true;
}

bool DropDownMode::reachEndCondition() {
    return MoveMode::reachEndCondition() || reachTarget();
}

bool DropDownMode::reachTarget() const {
    return ingredientsLeft() == 0;
}

std::vector<Target> DropDownMode::getTargetList() const {
    return {{order::kIngredient, ingredientsLeft()}};
}

int DropDownMode::checkAllIngredientCount() const {
    return static_cast<int>(std::ranges::count_if(board().gameItemMap, [](const GameItemData& item) {
        return item.isUsed && item.is(GameItemType::Ingredient);
    }));
}

// The exit is included as the last cell. A start off the board gives an empty road, and a cell met
// twice ends it.
std::vector<IntCoord> DropDownMode::findRoad(IntCoord from) const {
    std::vector<IntCoord> road;
    // Portals may lead in a circle.
    for (IntCoord pos = from; board().isPosValid(pos) && std::ranges::count(road, pos) == 0;) {
        road.push_back(pos);
        const GameBoardData& cell = board().cellAt(pos);
        if (cell.isIngredientExit) break;
        pos = cell.hasPortalEnter() ? cell.getPortalExit() : neighbour(pos, TileSide::Bottom);
    }
    return road;
}

int DropDownMode::ingredientsLeft() const {
    // Collecting more than the total still gives 0, which `reachTarget` depends on.
    return std::max(0, board().ingredientTotal - board().ingredientsCollected);
}
