#pragma once

#include "component/ui/UICustomBase.h"

namespace zun {

/// "loading_3": a spinner, shown while a login and its exchange with the cloud run. It watches the login flags of
/// `GameData`, and gives way to a notice of how it went. If the cloud's save is further on, the conflict form follows.
/// A login that fails or takes too long leaves the player logged out.
///
/// A login is settled by the notice, or by the conflict form's choice when that follows.
class UIFormNetLoading : public cc::CreateSimpleT<UIFormNetLoading, cc::UICustomBase> {
public:
    explicit UIFormNetLoading(cc::CustomControlCreateFuncParameters&& parameters);

    /// Asks the host for a login, and opens this form to wait for it.
    static void logIn();
    /// For a login whose pull never settled: pulls again, and then goes on as a login does.
    static void takeUpLogin();
    /// Forgets how the last login went.
    static void resetLoginFlags();

    /// Starts the spinner and the watch.
    void registerFBAndStorageCallback();

private:
    using Outcome = void (*)();

    /// Opens this form, which ends with `failure` if the login fails or takes too long.
    static void watch(Outcome failure);
    void check(float seconds);
    void endWith(Outcome outcome);

    Outcome failure_;
    float secondsWaited_ = 0;
};

}  // namespace zun
