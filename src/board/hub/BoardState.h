#pragma once

#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "board/model/ActionList.h"
#include "board/model/Grid.h"
#include "board/model/ItemSideEffectMap.h"
#include "board/model/Order.h"
#include "board/model/PlayKinds.h"
#include "board/model/RandomObject.h"
#include "board/model/Roost.h"
#include "board/rules/falling/BlockRule.h"
#include "board/rules/falling/FallingColumn.h"
#include "board/rules/falling/SingleProducer.h"
#include "board/rules/features/ExploreRoad.h"

/// Everything that a board in play remembers besides its cells and items. The rule modules keep no state of their
/// own: they read and write these fields through `GameBoardLogic`.
struct BoardState {
    // The action lists.
    ActionList gameActionList;       ///< Scores, merges and the board's features.
    ActionList destructionPlanList;  ///< Specials going off.
    ActionList destroyActionList;    ///< Single items and covers breaking.
    ActionList swapActionList;
    ActionList propActionList;
    ActionList fallingActionList;

    // The level.
    int levelId = 0;
    GameModeId gameModeId = GameModeId::None;
    int randomSeed = 0;
    RandomObject randomObject;
    std::vector<int> scoreTargets;  ///< The score for each star.
    std::vector<Colour> colorList;  ///< The colours in play, ascending.
    int balloonFrom = 0;
    int addTime = 0;  ///< The seconds that a time piece adds.
    int batteryEnergy = 0;
    std::set<Colour> batteryColorSet;
    std::vector<Roost> roostList;

    // How the play stands.
    GamePlayStatus gamePlayStatus = GamePlayStatus::NotStarted;
    std::vector<GameItemOrderData> orderList;
    int totalScore = 0;
    int moveCount = 0;     ///< Moves left.
    int winMoveCount = 0;  ///< Moves left when the target was reached.
    int stepCount = 0;     ///< Moves made.
    int limitTime = 0;
    int extraTime = 0;
    int exploreSteps = 0;  ///< Steps that life pieces have earned the explorer.
    ExploreRoad exploreRoad;

    // The turn.
    bool waitingOperation = false;  ///< The board takes input.
    bool playerMoved = false;       ///< Since the board last came to rest.
    bool venomDestroyedInStep = false;
    bool mossHitInStep = false;
    int comboCount = 0;
    int producedInTurn = 0;  ///< Items that have come onto the board. See `ProductItemLogic::isRunaway`.
    std::optional<std::pair<IntCoord, IntCoord>> lastSwapPair;

    // The falling-and-matching loop.
    bool needCheckFalling = true;  ///< The loop runs its checks this frame.
    bool fallingPaused = false;
    bool boardStable = false;    ///< The last checks found nothing to do.
    bool stableHandled = false;  ///< The state machine knows that.

    // The match pass.
    std::vector<IntCoord> needCheckMatchPoints;
    Grid<int> matchGroupMap;      ///< A cell's group, or 0. The cell where a group merges holds the negated id.
    Grid<int> sideEffectMarkMap;  ///< -1 for a matched cell, else the number of its matched neighbours.
    std::map<int, Special> matchGroupKindMap;  ///< What each group leaves behind.
    std::map<int, IntCoord> mergePosMap;
    ItemSideEffectMap itemSideEffectMap;

    // The flowers grown already, by root cell: by the blast from each cell, and by the wave of two colour bombs.
    std::map<IntCoord, std::set<IntCoord>> blastRafflesiaHitMap;
    std::set<IntCoord> rafflesiaHitMap;

    // The ways in which items fall, and what the producers make.
    std::vector<FallingColumn> fallingColumnList;  ///< From the left, and within a board column from the top.
    Grid<FallingColumn> fallingColumnMap;          ///< Of length 0 for a cell that is in none.
    Grid<FallingSourceType> fallingHelpMap;
    CellSet shutPortals;  ///< Entrances that an item has come round to a second time.
    bool portalsToReopen = false;
    std::vector<BlockRule> dropRuleStates;
    std::map<int, SingleProducer> singleProducers;  ///< By producer index.

    // Ingredients.
    std::vector<IntCoord> ingredientProducerList;
    int ingredientTotal = 0;
    int ingredientsCollected = 0;
    int ingredientLeftToProduce = 0;
    int ingredientStepCount = 0;     ///< Moves since the last one was made.
    int ingredientSpawnDensity = 0;  ///< Moves between two.
    int numIngredientsOnScreen = 0;  ///< How many may be on the board at once.
    bool ingredientDue = false;

    // Ice.
    int lightUpTotal = 0;  ///< The layers at the start.

    // Digging.
    Grid<GameBoardData> digBoardRows{0};  ///< The ground below the board.
    Grid<GameItemData> digItemRows{0};
    int digJewelCount = 0;  ///< Still to dig out.
    int digScrolledRows = 0;
};
