#pragma once

#include "component/ui/UICustomBase.h"

namespace zun {

/// "tools": a panel of the boosters, with nothing to do but look.
class UIFormTools : public cc::CreateSimpleT<UIFormTools, cc::UICustomBase> {
public:
    explicit UIFormTools(cc::CustomControlCreateFuncParameters&& parameters);
};

}  // namespace zun
