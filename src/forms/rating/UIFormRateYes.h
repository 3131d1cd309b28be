#pragma once

#include "component/ui/UICustomBase.h"

namespace zun {

/// The way to the store's rating page for a player who looks for it.
class UIFormRateYes : public cc::CreateSimpleT<UIFormRateYes, cc::UICustomBase> {
public:
    explicit UIFormRateYes(cc::CustomControlCreateFuncParameters&& parameters);
};

}  // namespace zun
