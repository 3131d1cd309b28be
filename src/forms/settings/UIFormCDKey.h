#pragma once

#include <string_view>

#include "component/ui/UICustomBase.h"

namespace zun {

/// "code": a box for a gift code. It sends no request and grants nothing, so no screen leads here.
class UIFormCDKey : public cc::CreateSimpleT<UIFormCDKey, cc::UICustomBase> {
public:
    explicit UIFormCDKey(cc::CustomControlCreateFuncParameters&& parameters);

    /// Whether a reply of the web service accepts a code: it lists goods, and has no status other than success.
    static bool praseCDCodeInfo(std::string_view reply);
};

}  // namespace zun
