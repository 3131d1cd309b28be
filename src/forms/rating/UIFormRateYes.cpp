/*
 * Hands the tap straight to the SDK; the handler keeps no state and leaves the form open.
 */
#include "forms/rating/UIFormRateYes.h"

#include "host/KivoSDK.h"

namespace zun {
namespace {

constexpr auto kRateButton = "bt1";

}  // namespace

UIFormRateYes::UIFormRateYes(cc::CustomControlCreateFuncParameters&& parameters) {
    initWith(std::move(parameters));
    onTap(kRateButton, KivoSDK::rateUs);
}

}  // namespace zun
