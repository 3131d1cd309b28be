#pragma once

#include <functional>

#include "component/ui/UICustomBase.h"

class LevelTargetPanel;

namespace zun {

/// The form after a lost level, "retry": what was left to do, and the choice between another try and the map.
class UIFormFail : public cc::UICustomBase {
public:
    explicit UIFormFail(cc::CustomControlCreateFuncParameters&& parameters);

    /// Also reports the loss.
    void initWithPanel(LevelTargetPanel* targets);
    /// What another try does, once the form has closed.
    void onFailFormExit(std::function<void()> onReplay) { setOnExitCallback(std::move(onReplay)); }

private:
    void replay();
    void leave(bool livesWereUnlimited);
};

}  // namespace zun
