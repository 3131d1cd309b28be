#pragma once

#include "component/ui/UICustomBase.h"
#include "player/offers/BankManager.h"

namespace cc {
class Spine;
}

namespace zun {

/// The piggy bank, as full as it was when the form opened. Once it is heavy enough it can be bought, and then breaks.
class UIFormBank : public cc::CreateSimpleT<UIFormBank, cc::UICustomBase> {
public:
    explicit UIFormBank(cc::CustomControlCreateFuncParameters&& parameters);
    ~UIFormBank() override;

    /// Whether the button of a bank that can't be bought yet leads on to the top level. The map's queue clears it.
    bool opensLevelStartOnClose = true;

private:
    void showStillFilling();
    void showForSale();
    void keepPlaying();
    void breakPig();
    void closeWithThanks();

    BankManager::State state_;
    engine::RefPtr<cc::Spine> pig_;
};

}  // namespace zun
