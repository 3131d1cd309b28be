/*
 * Wires three buttons: one closes the form, one asks the SDK for the rating page, and one opens
 * the feedback form and hides this one until that exits.
 */
#include "forms/rating/UIForm5Star.h"

#include "component/ui/UIManager.h"
#include "forms/rating/UIFormRateNo.h"
#include "host/KivoSDK.h"

namespace zun {
namespace {

constexpr auto kCloseButton = "bt1";
constexpr auto kRateButton = "bt2";
constexpr auto kUnhappyButton = "bt3";

}  // namespace

UIForm5Star::UIForm5Star(cc::CustomControlCreateFuncParameters&& parameters) {
    initWith(std::move(parameters));
    onTap(kCloseButton, [this] { runOutAction(); });
    onTap(kRateButton, [this] { rate(); });
    onTap(kUnhappyButton, [this] { askForFeedback(); });
}

void UIForm5Star::rate() {
    KivoSDK::rateUs();
    // Stops a second tap from asking again while the form is leaving.
    find(kRateButton)->setEnableUserTouch(false);
    runOutAction();
}

void UIForm5Star::askForFeedback() {
    auto* feedback = cc::popUp<UIFormRateNo>("rate_no");
    if (!feedback) return;
    // The feedback form could outlive this one, whose `this` the callback holds, hence the guard.
    feedback->exitDelegate += liveness().guard([this](cc::UIBase*) { runOutAction(); });
    setVisible(false);
}

}  // namespace zun
