#include "forms/profile/UIFormConflict.h"

#include "common/LevelCatalogue.h"
#include "common/SceneSwitch.h"
#include "common/Tools.h"
#include "component/ui/UIManager.h"
#include "forms/rewards/LoginGift.h"
#include "player/GameData.h"
#include "player/offers/BankManager.h"
#include "player/offers/TreatManager.h"
#include "player/profile/UserManager.h"

namespace zun {
namespace {

constexpr auto kName = "conflict";
constexpr auto kTakeCloudButton = "bt1";
constexpr auto kKeepLocalButton = "bt2";

struct Column {
    const char* level;
    const char* stars;
    const char* gems;
    const char* coins;
};
constexpr Column kLocalColumn{"tb1", "tb2", "tb3", "tb4"};
constexpr Column kCloudColumn{"tb5", "tb6", "tb7", "tb8"};

constexpr int kCoinsInThousandsFrom = 100000;

/// A player who has reached it has seen the map.
constexpr int kFirstMapLevel = 2;

/// The profile's record and a cloud save name these four alike.
void showSave(cc::UIBase& form, const Column& labels, const auto& save) {
    form.setLabel(labels.level, save.topLevelId);
    form.setLabel(labels.stars, save.totalStarCount);
    form.setLabel(labels.gems, save.primaryCurrency);
    const int coins = save.secondaryCurrency;
    form.setLabel(labels.coins,
                  coins < kCoinsInThousandsFrom ? std::to_string(coins) : Tools::covertToDouleFromInt(coins));
}

// A cloud save holds neither what its player has been shown nor their offers, so those follow from its level.

void skipIntroductions(int level) {
    UserManager& user = UserManager::instance();
    user.setIsNewPlayer(false);
    if (level > LevelCatalogue::kTeachingLevelCount) user.setIsFirstMapTeachingComplete(true);
    if (level >= kFirstMapLevel && user.userRef().isFirstTimeEnterMapCover) {
        user.setIsFirstTimeEnterMapCover(false);
        user.setIsFirstTimeEnterGame(false);
    }
}

void openOffers(int level) {
    if (level >= TreatManager::kUnlockLevel) TreatManager::instance().openNextStage(level);

    BankManager& bank = BankManager::instance();
    if (level < BankManager::kUnlockLevel || bank.isUnlocked()) return;
    bank.unlock();
    bank.setPigGlodNum(0);
    bank.setBankIsFirstPop(true);
}

}  // namespace

UIFormConflict::UIFormConflict(cc::CustomControlCreateFuncParameters&& parameters) {
    initWith(std::move(parameters));
    initButton();
    initLocalData();
    initCloudData();
}

void UIFormConflict::offerAgain() {
    if (!cc::UIManager::instance().isPopUpFormExit(kName)) cc::popUp(kName);
}

void UIFormConflict::initButton() {
    onTap(kTakeCloudButton, [this] { takeCloudSave(); });
    onTap(kKeepLocalButton, [this] { keepLocalSave(); });
    // The first choice stands.
    outActionDelegate += [this](cc::UIBase*) { setTouchEnable(false); };
}

void UIFormConflict::initLocalData() {
    showSave(*this, kLocalColumn, UserManager::instance().userRef());
}

void UIFormConflict::initCloudData() {
    showSave(*this, kCloudColumn, cloud_);
}

void UIFormConflict::takeCloudSave() {
    DataServerManager::instance().syncCloudToLocal(cloud_);
    DataServerManager::settleLogin();
    UserManager& user = UserManager::instance();
    const int level = user.topLevel();
    skipIntroductions(level);
    openOffers(level);
    user.setIsLoginInFBFirstTime(false);
    GameData::instance().levelId = level;

    if (cc::UIManager::instance().getFormByName("map")) {
        enterToNextScene(GameState::Map);  // It was built from the old profile.
    } else {
        runOutAction();
    }
}

void UIFormConflict::keepLocalSave() {
    runOutAction();
    // Before the push, or the cloud would tell the next device that the gift is still to be had.
    earnLoginGift();
    DataServerManager::settleLogin();
    DataServerManager::instance().syncLocalToCloud(DataServerManager::Push::Overwrite);
}

}  // namespace zun
