#pragma once

#include "component/ui/UICustomBase.h"

namespace zun {

/// "basic_th_1": how to play. When it has gone it closes the settings below it too, so one tap returns to the game.
class UIFormHelp : public cc::CreateSimpleT<UIFormHelp, cc::UICustomBase> {
public:
    explicit UIFormHelp(cc::CustomControlCreateFuncParameters&& parameters);
};

}  // namespace zun
