#pragma once

#include "component/ui/UICustomBase.h"

namespace zun {

/// Invites a player who isn't happy to write to us.
class UIFormRateNo : public cc::CreateSimpleT<UIFormRateNo, cc::UICustomBase> {
public:
    explicit UIFormRateNo(cc::CustomControlCreateFuncParameters&& parameters);

private:
    void writeToUs();
};

}  // namespace zun
