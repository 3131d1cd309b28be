#include "board/modes/GameModeFactory.h"

#include "board/GameBoardLogic.h"
#include "board/modes/DigMoveMode.h"
#include "board/modes/DropDownMode.h"
#include "board/modes/LightUpMode.h"
#include "board/modes/SeaOrderMode.h"

std::unique_ptr<GameMode> GameModeFactory::create(GameBoardLogic& board) {
    switch (board.gameModeId) {
        case GameModeId::DropDown: return std::make_unique<DropDownMode>(board);
        case GameModeId::LightUp: return std::make_unique<LightUpMode>(board);
        case GameModeId::DigMove: return std::make_unique<DigMoveMode>(board);
        case GameModeId::Order: return std::make_unique<OrderMode>(board);
        case GameModeId::SeaOrder: return std::make_unique<SeaOrderMode>(board);
        default: return nullptr;
    }
}
