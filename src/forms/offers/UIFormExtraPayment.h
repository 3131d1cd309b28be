#pragma once

#include "component/ui/UICustomBase.h"
#include "player/offers/ExtraManager.h"

namespace zun {

/// The first special pack that is on sale. Its downloaded picture is the whole offer, so without one there is nothing
/// to buy, and the form soon closes by itself.
class UIFormExtraPayment : public cc::CreateSimpleT<UIFormExtraPayment, cc::UICustomBase> {
public:
    explicit UIFormExtraPayment(cc::CustomControlCreateFuncParameters&& parameters);

private:
    void showPack(const ExtraManager::PayInfo& pack);
};

}  // namespace zun
