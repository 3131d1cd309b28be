#pragma once

#include "component/ui/UICustomBase.h"

namespace zun {

/// "exit": asks whether to leave the level, and says what that costs.
class UIFormExitTip : public cc::CreateSimpleT<UIFormExitTip, cc::UICustomBase> {
public:
    explicit UIFormExitTip(cc::CustomControlCreateFuncParameters&& parameters);

private:
    void leave();

    bool hasUnlimitedLives_;
};

}  // namespace zun
