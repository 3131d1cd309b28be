#pragma once

#include <functional>

#include "component/ui/UICustomBase.h"

class GameBoardLogic;
class LevelTargetPanel;

namespace zun {

/// The revive pack, "re_gift", offered when a level was nearly won. Buying it continues the level with more moves and
/// three boosters on the board; if it closes unbought, its exit callback runs.
class UIFormReGift : public cc::UICustomBase {
public:
    explicit UIFormReGift(cc::CustomControlCreateFuncParameters&& parameters);

    /// The board must outlive the form.
    void initWithPanel(LevelTargetPanel* targets, GameBoardLogic* board);
    void setOnReGiftExit(std::function<void()> onDeclined) { setOnExitCallback(std::move(onDeclined)); }

private:
    void setRevialGiftUIType();
    void onBought();

    GameBoardLogic* board_ = nullptr;
};

}  // namespace zun
