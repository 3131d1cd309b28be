#pragma once

#include "component/ui/UICustomBase.h"

namespace zun {

/// "level_item": the boosters that were chosen before the level arrive and drop onto the board. It closes itself.
class UIFormPrevProp : public cc::CreateSimpleT<UIFormPrevProp, cc::UICustomBase> {
public:
    explicit UIFormPrevProp(cc::CustomControlCreateFuncParameters&& parameters);

    /// `done` is called once, as they drop, or at the end if the animation has no drop.
    void showPropAni(std::function<void()> done);
};

}  // namespace zun
