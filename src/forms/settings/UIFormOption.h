#pragma once

#include "component/ui/UICustomBase.h"

namespace zun {

/// "setting": the sound and music switches. Its layout opens the help page and closes it.
class UIFormOption : public cc::CreateSimpleT<UIFormOption, cc::UICustomBase> {
public:
    explicit UIFormOption(cc::CustomControlCreateFuncParameters&& parameters);
};

}  // namespace zun
