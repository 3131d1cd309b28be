#pragma once

#include <string>

#include "common/ItemType.h"
#include "component/ui/UICustomBase.h"

namespace zun {

/// The boosters that the player owns, in a grid. Touching one tells what it does.
class UIFormBag : public cc::CreateSimpleT<UIFormBag, cc::UICustomBase> {
public:
    explicit UIFormBag(cc::CustomControlCreateFuncParameters&& parameters);

private:
    void initListView();
    void initUI();
    void initItem(cc::UIBase& cell, ItemType id, int count);
    void showTip(const cc::UIBase& cell, const std::string& text);
    void hideTip();

    Elements cells_;
    engine::RefPtr<cc::UIBase> tip_;
};

}  // namespace zun
