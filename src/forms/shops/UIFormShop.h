#pragma once

#include "component/ui/UICustomBase.h"
#include "host/PayType.h"

namespace cc {
class UIListView;
}

namespace zun {

/// The store: bundles on one list, plain gems on the other. It only starts a purchase; the purchase handler grants it.
class UIFormShop : public cc::CreateSimpleT<UIFormShop, cc::UICustomBase> {
public:
    explicit UIFormShop(cc::CustomControlCreateFuncParameters&& parameters);

private:
    enum class List { Bundles = 0, Gems = 1 };

    void initListViewUI();
    void switchLists();
    void addBundles(cc::UIListView& list);
    void addGemPacks(cc::UIListView& list);
    void showBundle(cc::UIBase& row, PayType payId);

    List listMode_ = List::Bundles;
    /// The bundles make a grander entrance the first time.
    bool isFirstShowing_ = true;
};

}  // namespace zun
