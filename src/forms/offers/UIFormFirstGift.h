#pragma once

#include "component/ui/UICustomBase.h"

namespace zun {

/// The pack that is offered once, with its price and the time left. `FirstValueGiftManager` closes the form.
class UIFormFirstGift : public cc::CreateSimpleT<UIFormFirstGift, cc::UICustomBase> {
public:
    explicit UIFormFirstGift(cc::CustomControlCreateFuncParameters&& parameters);
};

}  // namespace zun
