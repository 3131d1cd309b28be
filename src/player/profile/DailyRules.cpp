#include "player/profile/DailyRules.h"

#include "common/Tools.h"
#include "common/tables/RD7sign.h"
#include "component/Tools.h"
#include "player/profile/UserManager.h"

namespace daily {

void initDay() {
    UserManager& user = UserManager::instance();
    const int today = Tools::getDayNumber();
    // A clock set back, or a flight west, returns to a day that has had its counters; a damaged day lies in the past.
    if (cc::Tools::toInt(user.extendRef().day) >= today) return;

    user.setDay(std::to_string(today));
    user.addAllEnterGameDay(1);
    user.setDoubleCoinCount(0);
    user.setShopCount(0);
    user.setReviveCount(0);
    user.setIsPopFllowThisDay(false);
    user.setPopUpFreeLife(false);
    user.setPopExtraUI(false);
}

void initSign() {
    UserManager& user = UserManager::instance();
    // Read as a number, a date that is damaged or not there yet lies in the past, and so shuts nobody out.
    const int due = cc::Tools::toInt(user.extendRef().nextSignInDate);
    const int today = Tools::getDayNumber();
    if (due > today) return;

    const bool missedADay = due < today;
    if (missedADay || user.extendRef().signLevel > zun::RD7sign::kDays) user.setDailySignInLv(1);
    user.setIsCanGetDailyGift(true);
}

std::string signInDateText(int dayNumber) {
    return std::to_string(dayNumber) + "D_DailySignIn";
}

}  // namespace daily
