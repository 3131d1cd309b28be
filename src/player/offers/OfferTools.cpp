/*
 * Turns seconds into countdown text and closes a pop-up by its name.
 */
#include "player/offers/OfferTools.h"

#include "common/Tools.h"
#include "component/ui/UIManager.h"

namespace offer {

std::string countdownText(int secondsLeft, LongTimes longTimes) {
    // Zero never reaches the formatter, so a finished countdown shows nothing at all.
    if (secondsLeft == 0) return {};
    return Tools::convertSecondToMinuteFormat(secondsLeft, /*withSeconds=*/true, longTimes == LongTimes::AsDays);
}

void closePopUp(const std::string& name) {
    if (cc::UIBase* form = cc::UIManager::instance().getPopUpForm(name)) form->runOutAction();
}

}  // namespace offer
