#pragma once

#include <string>

#include "component/ui/UICustomBase.h"

namespace zun {

/// "avatar": the built-in avatars in a grid, with a mark on the one in use. A tap chooses one and closes the form.
class UIFormChooseIcon : public cc::CreateSimpleT<UIFormChooseIcon, cc::UICustomBase> {
public:
    explicit UIFormChooseIcon(cc::CustomControlCreateFuncParameters&& parameters);

private:
    void initListView();
    void initIcon();
    void choose(const std::string& picture);
    void markChoice();

    Elements cells_;
};

}  // namespace zun
