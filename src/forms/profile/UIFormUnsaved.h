#pragma once

#include "component/ui/UICustomBase.h"

namespace zun {

/// "unsaved": tells the player that progress can't be saved while the game runs, and why. What was set is kept in
/// memory and saved once a commit succeeds, so the player may play on. "purchase_waits" says the same over a purchase
/// that was not asked for, since the store would be paid for what could not be kept.
class UIFormUnsaved : public cc::CreateSimpleT<UIFormUnsaved, cc::UICustomBase> {
public:
    static constexpr auto kName = "unsaved";
    static constexpr auto kPurchaseWaitsName = "purchase_waits";

    explicit UIFormUnsaved(cc::CustomControlCreateFuncParameters&& parameters);
};

}  // namespace zun
