#pragma once

#include "component/ui/UICustomBase.h"

namespace zun {

/// "loading_3": a spinner, shown while a login and its exchange with the cloud run. It watches the login flags of
/// `GameData`, and gives way to a notice of how it went. If the cloud's save is further on, the conflict form follows.
/// A login that fails or takes too long leaves the player logged out.
class UIFormNetLoading : public cc::CreateSimpleT<UIFormNetLoading, cc::UICustomBase> {
public:
    explicit UIFormNetLoading(cc::CustomControlCreateFuncParameters&& parameters);

    /// Asks the host for a login, and opens this form to wait for it.
    static void logIn();
    /// Forgets how the last login went.
    static void resetLoginFlags();

    /// Starts the spinner and the watch.
    void registerFBAndStorageCallback();

private:
    void check(float seconds);
    void endWith(void (*outcome)());

    float secondsWaited_ = 0;
};

}  // namespace zun
