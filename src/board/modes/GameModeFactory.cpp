/*
 * Ties each playable mode to a function that builds its rules. `create` and `hasRules` both ask
 * the same switch, so they cannot disagree on which modes can be played.
 */
#include "board/modes/GameModeFactory.h"

#include "board/GameBoardLogic.h"
#include "board/modes/DigMoveMode.h"
#include "board/modes/DropDownMode.h"
#include "board/modes/LightUpMode.h"
#include "board/modes/SeaOrderMode.h"

namespace {

using Maker = std::unique_ptr<GameMode> (*)(GameBoardLogic&);

template <class Mode>
std::unique_ptr<GameMode> make(GameBoardLogic& board) {
    return std::make_unique<Mode>(board);
}

// A new mode needs its case here and nowhere else in this code. A mode without a case yields null,
// which `create` hands on as an empty pointer, so its caller has to test the result.
Maker makerOf(GameModeId mode) {
    switch (mode) {
        case GameModeId::DropDown: return make<DropDownMode>;
        case GameModeId::LightUp: return make<LightUpMode>;
        case GameModeId::DigMove: return make<DigMoveMode>;
        case GameModeId::Order: return make<OrderMode>;
        case GameModeId::SeaOrder: return make<SeaOrderMode>;
        default: return nullptr;
    }
}

}  // namespace

std::unique_ptr<GameMode> GameModeFactory::create(GameBoardLogic& board) {
    const Maker maker = makerOf(board.gameModeId);
    return maker ? maker(board) : nullptr;
}

bool GameModeFactory::hasRules(GameModeId mode) {
    return makerOf(mode) != nullptr;
}
