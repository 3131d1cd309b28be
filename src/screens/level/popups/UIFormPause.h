#pragma once

#include "component/ui/UICustomBase.h"

namespace zun {

/// "pause": the sound and music switches, and the choice to play on, start again or leave.
class UIFormPause : public cc::CreateSimpleT<UIFormPause, cc::UICustomBase> {
public:
    explicit UIFormPause(cc::CustomControlCreateFuncParameters&& parameters);

    /// `restart` runs when the form has closed, if that is what the player chose.
    void onPauseExit(std::function<void()> restart) { setOnExitCallback(std::move(restart)); }

private:
    void resume();
    void quit();
};

}  // namespace zun
