#pragma once

#include "component/ui/UICustomBase.h"

namespace zun {

/// "openscene": the opening story. It plays until the player closes it.
class UIFormOpenScene : public cc::CreateSimpleT<UIFormOpenScene, cc::UICustomBase> {
public:
    explicit UIFormOpenScene(cc::CustomControlCreateFuncParameters&& parameters);
};

}  // namespace zun
