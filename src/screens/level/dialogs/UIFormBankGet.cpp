/*
 * Plays the bank's animation for the number of stars, then replaces the old amount with the
 * present one, leaves it to be read and closes.
 */
#include "screens/level/dialogs/UIFormBankGet.h"

#include <fmt/core.h>

#include "common/Tools.h"
#include "component/animation/Spine.h"
#include "player/offers/BankManager.h"

namespace zun {
namespace {

constexpr auto kAmountLabel = "tb1";
constexpr auto kCaptionLabel = "tb2";
constexpr auto kBankHolder = "or3";

/// The animations of a bank that was full already come after those for one, two and three stars.
constexpr int kFullBankAnimations = 3;
constexpr float kSecondsToRead = 1;

}  // namespace

void UIFormBankGet::initStarNum(int stars, int gemsBefore, Showing showing) {
    const bool wasFull = gemsBefore >= BankManager::kFullGems;
    const bool isIntroduction = showing == Showing::Introduction;
    if (!isIntroduction) setLabel(kAmountLabel, gemsBefore);
    showElement(kCaptionLabel, !isIntroduction);

    cc::Spine* piggy = cc::Spine::create("bank_get");
    // Without the animation no completion would ever come to close the form, so it closes here.
    if (!addToElement(kBankHolder, piggy)) return runOutAction();
    // Two stars play show_02 and stand_02, or show_05 and stand_05 if the bank was full before;
    // the introduction plays show_00 alone.
    const int number = isIntroduction ? 0 : stars + (wasFull ? kFullBankAnimations : 0);
    piggy->setAnimation(0, fmt::format("show_0{}", number), false);
    piggy->setCompleteListener([=, this](cc::TrackEntry*) {
        // The standing animation loops and completes on every pass, which would run this again if
        // the listener stayed.
        piggy->setCompleteListener({});
        if (isIntroduction) return runOutAction();
        piggy->setAnimation(0, fmt::format("stand_0{}", number), true);
        setLabel(kAmountLabel, BankManager::instance().gems());
        Tools::doDelayAction(this, kSecondsToRead, [this] { runOutAction(); });
    });
}

}  // namespace zun
