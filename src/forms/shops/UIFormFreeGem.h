#pragma once

#include "component/ui/UICustomBase.h"

namespace zun {

/// A video for a gem or two, which this form grants.
class UIFormFreeGem : public cc::CreateSimpleT<UIFormFreeGem, cc::UICustomBase> {
public:
    explicit UIFormFreeGem(cc::CustomControlCreateFuncParameters&& parameters);

private:
    void grantGems();
};

}  // namespace zun
