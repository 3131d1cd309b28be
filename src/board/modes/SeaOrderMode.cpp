/*
 * Turns the level's grid of sea animals into a list of the areas they cover and a single order for
 * their number.
 */
#include "board/modes/SeaOrderMode.h"

#include "board/GameBoardLogic.h"
#include "board/levels/LevelConfig.h"

void SeaOrderMode::initModeSpecial(const LevelConfig& config) {
    OrderMode::initModeSpecial(config);
    layIce(config);
    buildSeaAnimalMap(config);
}

void SeaOrderMode::buildSeaAnimalMap(const LevelConfig& config) {
    const IntGrid& map = config.seaAnimalMap;
    for (int row = 0; row < std::ssize(map); ++row) {
        for (int col = 0; col < std::ssize(map[row]); ++col) {
            const auto kind = static_cast<SeaAnimalKind>(map[row][col]);
            const IntCoord size = seaAnimalSize(kind);
            if (size.row == 0) continue;
            // Both corners are inclusive: an animal of 2 by 3 cells at row 4, column 1 ends at row
            // 5, column 3.
            seaAnimalList.push_back({row, col, row + size.row - 1, col + size.col - 1, kind});
            board().cellAt({row, col}).initSeaAnimal(kind);
        }
    }
    // Drops the orders that the base class has just read from the level.
    board().orderList.clear();
    board().addToOrderList(order::kSeaAnimal, static_cast<int>(seaAnimalList.size()), true);
}
