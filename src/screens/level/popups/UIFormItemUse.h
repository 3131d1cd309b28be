#pragma once

#include "component/ui/UICustomBase.h"

namespace zun {

struct Prop;

/// "item_use": names the booster that is being aimed. Touches pass through it to the board.
class UIFormItemUse : public cc::CreateSimpleT<UIFormItemUse, cc::UICustomBase> {
public:
    explicit UIFormItemUse(cc::CustomControlCreateFuncParameters&& parameters);

    void initWithProp(const Prop& prop);
};

}  // namespace zun
