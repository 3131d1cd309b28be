/*
 * Keeps the three flat records in the save, one value per field. Each record has a single list of
 * key and field pairs, and both its load and its save walk that list with a different visitor, so
 * the two can't disagree about a key. A load sets the record back to its initial values before it
 * reads, while a save writes the whole record, even when a setter changed one field. The music and
 * sound switches travel with the second record, but live in the sound manager.
 */
#include "player/profile/UserRecords.h"

#include "component/sound/SoundManager.h"
#include "player/Saved.h"

namespace {

constexpr auto kMusicKey = "UserDefault_Music";
constexpr auto kSoundKey = "UserDefault_Sound";

// These are generic lambdas because a function template can't be passed as `visit` without fixing
// its type, and one list mixes numbers, switches and texts.
constexpr auto readField = [](const char* key, auto& field) { saved::read(key, field); };
constexpr auto writeField = [](const char* key, const auto& field) { saved::write(key, field); };

// Players' saves hold these keys, so the odd spellings stay.

void forEachUserField(auto& user, auto visit) {
    // A field that is added to the record but not to this list is never saved, and has its initial
    // value again after each load. `user` is const during a save and not during a load, which is
    // why its type is left open.
    visit("UserDefault_MapId", user.mapId);
    visit("UserDefault_TopLevelId", user.topLevelId);
    visit("UserDefault_Energy", user.energy);
    visit("UserDefault_UpdateTime", user.updateTime);
    visit("UserDefault_PrimaryCurrency", user.primaryCurrency);
    visit("UserDefault_SecondaryCurrency", user.secondaryCurrency);
    visit("UserDefault_IsNewPlayer", user.isNewPlayer);
    visit("UserDefault_isFirstMapTeachingComplete", user.isFirstMapTeachingComplete);
    visit("UserDefault_isFirstTimeEnterGame", user.isFirstTimeEnterGame);
    visit("UserDefault_isFirstTimeEnterMapCover", user.isFirstTimeEnterMapCover);
    visit("UserDefault_totalStarCount", user.totalStarCount);
    visit("UserDefault_isCalculateStarCount", user.isCalculateStarCount);
}

void forEachExtendField(auto& extend, auto visit) {
    visit("UserDefault_NotConsumeEnergyBuff", extend.notConsumeEnergyBuff);
    visit("UserDefault_Signlv", extend.signLevel);
    visit("UserDefault_NextSignIndate", extend.nextSignInDate);
    visit("UserDefault_isCanGetDailySignInGift", extend.isCanGetDailySignInGift);
    visit("UserDefault_ShopCount", extend.shopCount);
    visit("UserDefault_ShopTime", extend.shopTime);
    visit("UserDefault_IsTouchedFllow", extend.isTouchedFllow);
    visit("UserDefault_IsPopFllowThisDay", extend.isPopFllowThisDay);
    visit("UserDefault_Day", extend.day);
    visit("UserDefault_DoubleCoin", extend.doubleCoin);
    visit("UserDefault_RevivalGiftValueHasBuy", extend.revivalGiftValueHasBuy);
    visit("UserDefault_ReviveCount", extend.reviveCount);
    visit("UserDefault_IsPopUpFreeLife", extend.isPopUpFreeLife);
    visit("UserDefault_IsPopExtraUI", extend.isPopExtraUI);
    visit("UserDefault_IsPopUpOpenScene", extend.isPopUpOpenScene);
    visit("UserDefault_isRemoveAd", extend.isRemoveAd);
    visit("UserDefault_nickName", extend.nickName);
    visit("UserDefault_iconName", extend.iconName);
    visit("UserDefault_isLoginInFBFirstTime", extend.isLoginInFBFirstTime);
    visit("UserDefault_userUUID", extend.userUUID);
    visit("UserDefault_isPresentCoinNext_FB", extend.isPresentCoinNext_FB);
}

void forEachStatField(auto& stats, auto visit) {
    visit("UserDefault_PayCash", stats.payCash);
    visit("UserDefault_AllRewardAdSuccess", stats.allRewardAdSuccess);
    visit("UserDefault_AllRewardAdShow", stats.allRewardAdShow);
    visit("UserDefault_FirstEnterGameDay", stats.firstEnterGameDay);
    visit("UserDefault_AllEnterGameDay", stats.allEnterGameDay);
}

// The value starts as true, so a switch is on unless the read puts something else there.
bool readSwitch(const char* key) {
    bool on = true;
    saved::read(key, on);
    return on;
}

}  // namespace

void UserRef::load() {
    *this = {};
    // The reset above matters when a record is loaded a second time: a field that the read doesn't
    // fill then gets its initial value, not the one from before.
    forEachUserField(*this, readField);
}

void UserRef::save() const {
    forEachUserField(*this, writeField);
}

void UserExtendRef::load() {
    *this = {};
    forEachExtendField(*this, readField);
    cc::SoundManager::instance().setMusicCanPlay(readSwitch(kMusicKey));
    cc::SoundManager::instance().setSoundCanPlay(readSwitch(kSoundKey));
}

// The switches are taken from the sound manager as they stand now. Every setter of this record
// ends here, even one for a nickname, so a save before the first load would write the manager's
// state over the player's choice.
void UserExtendRef::save() const {
    forEachExtendField(*this, writeField);
    saved::write(kMusicKey, cc::SoundManager::instance().isMusicCanPlay());
    saved::write(kSoundKey, cc::SoundManager::instance().isSoundCanPlay());
}

void UserStatRef::load() {
    *this = {};
    forEachStatField(*this, readField);
}

void UserStatRef::save() const {
    forEachStatField(*this, writeField);
}
