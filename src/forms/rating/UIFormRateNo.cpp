/*
 * Turns a tap into an email to the support address with the feedback subject, both from
 * `ProgramSettings`, and then closes the form.
 */
#include "forms/rating/UIFormRateNo.h"

#include "host/KivoSDK.h"
#include "host/ProgramSettings.h"

namespace zun {
namespace {

constexpr auto kWriteButton = "bt1";

}  // namespace

UIFormRateNo::UIFormRateNo(cc::CustomControlCreateFuncParameters&& parameters) {
    initWith(std::move(parameters));
    onTap(kWriteButton, [this] { writeToUs(); });
}

void UIFormRateNo::writeToUs() {
    const auto& settings = ProgramSettings::instance();
    KivoSDK::postEmail(settings.supportAddress, settings.feedbackSubject);
    // A second tap during the out action would post another email.
    find(kWriteButton)->setEnableUserTouch(false);
    runOutAction();
}

}  // namespace zun
