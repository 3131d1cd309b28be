#pragma once

#include "component/ui/UICustomBase.h"

class LevelTargetPanel;

namespace zun {

class UIFormGame;

/// "goal": shows what to collect, at the start of every play. Its layout closes it, after a moment or at a tap.
class UIFormGoal : public cc::CreateSimpleT<UIFormGoal, cc::UICustomBase> {
public:
    explicit UIFormGoal(cc::CustomControlCreateFuncParameters&& parameters);

    /// Shows the targets of the panel. When the form closes, the panel shows them and the game opens its board.
    void initWithPanel(LevelTargetPanel* panel, UIFormGame* game);
};

}  // namespace zun
