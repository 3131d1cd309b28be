#pragma once

#include "component/ui/UICustomBase.h"

namespace zun {

/// A video for full lives and a moment of unlimited ones. The video handler grants them; this form then closes.
class UIFormFreeLife : public cc::CreateSimpleT<UIFormFreeLife, cc::UICustomBase> {
public:
    explicit UIFormFreeLife(cc::CustomControlCreateFuncParameters&& parameters);
};

}  // namespace zun
