#pragma once

#include "component/ui/UICustomBase.h"

namespace zun {

/// "dialog": where Pip would speak between levels. There are no conversations yet, so it shows its layout as it is.
class UIFormDialog : public cc::CreateSimpleT<UIFormDialog, cc::UICustomBase> {
public:
    explicit UIFormDialog(cc::CustomControlCreateFuncParameters&& parameters);
};

}  // namespace zun
