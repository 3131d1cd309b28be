#pragma once

#include "component/ui/UICustomBase.h"

namespace zun {

/// Asks whether the player likes the game. A yes leads to the store's rating page, a no to `UIFormRateNo`.
class UIForm5Star : public cc::CreateSimpleT<UIForm5Star, cc::UICustomBase> {
public:
    explicit UIForm5Star(cc::CustomControlCreateFuncParameters&& parameters);

private:
    void rate();
    void askForFeedback();
};

}  // namespace zun
