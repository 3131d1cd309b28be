/*
 * Shows a level's targets, stars and boosters, and charges for the play when it starts. onPlay
 * either calls start at once or opens the life shop, whose exit callback calls it. start takes the
 * life, pays for the boosters, and then calls replay_ or switches the scene. progress_ records how
 * far this got, and onExit reads it to decide whether the chosen boosters are given up and whether
 * the map comes next. The choice and the reserved coins are kept in GameData, so they outlast the
 * form unless it clears them.
 */
#include "screens/level/dialogs/UIFormStandby.h"

#include <fmt/core.h>

#include "common/LevelCatalogue.h"
#include "common/RefreshEvents.h"
#include "common/SceneSwitch.h"
#include "common/tables/RDPropData.h"
#include "common/tables/RDTeachData.h"
#include "common/tables/RunDataManager.h"
#include "component/actions/KivoActionDataManager.h"
#include "component/ui/UIManager.h"
#include "engine/base/Random.h"
#include "engine/io/SavedValues.h"
#include "engine/nodes/Sprite.h"
#include "forms/shops/UIFormLife.h"
#include "player/GameData.h"
#include "player/profile/UserEnergyRecoverManager.h"
#include "player/profile/UserManager.h"
#include "screens/level/dialogs/PrevPropItem.h"
#include "screens/level/dialogs/PrevPropItemPanel.h"
#include "widgets/EnergyButton.h"
#include "widgets/GoldButtonGroup.h"

namespace zun {
namespace {

constexpr auto kLivesHolder = "or19";
constexpr auto kCurrencyHolder = "or30";
constexpr const char* kBars[] = {"or18", "or20"};
constexpr auto kTitleLabel = "tb1";
constexpr auto kTargetRow = "or7";
constexpr const char* kStarMarks[] = {"or32", "or33", "or34"};
constexpr auto kBoosterHolder = "or15";
constexpr auto kPlayButton = "bt2";
constexpr auto kCloseButton = "bt1";

constexpr auto kBoostersUnlockedKey = "preItemIsOpen";
constexpr float kTargetPitch = 100;
constexpr float kTargetScale = 1.2f;
/// Until the player has come this far, no level costs a life.
constexpr int kFirstTopLevelThatCosts = 6;

bool hasUnlimitedLives() {
    return UserEnergyRecoverManager::instance().isUnlimited();
}

// Example: a player whose top level is 5 plays free; from 6 on a life is needed, unless lives are
// unlimited.
bool isFreeToPlay() {
    return hasUnlimitedLives() || UserManager::instance().topLevel() < kFirstTopLevelThatCosts;
}

bool canAffordToPlay() {
    return isFreeToPlay() || UserManager::instance().lives() > 0;
}

void takeLife() {
    GameData& game = GameData::instance();
    game.isUnlimitedLivesPlay = hasUnlimitedLives();
    // A win gives the life back, unless this says that none was taken.
    game.livesAtStart = isFreeToPlay() ? 0 : UserManager::instance().lives();
    // livesAtStart is read before the charge: with 3 lives it holds 3, and 2 remain.
    if (game.livesAtStart > 0) UserManager::instance().addEnergy(-1);
}

/// False if the player has neither one in stock nor the coins.
bool payFor(const Prop& booster) {
    // Stock goes first, so coins are spent only when no piece is left. Nothing is taken when the
    // answer is false.
    UserManager& user = UserManager::instance();
    if (user.getUserPropNumber(booster.stockId) > 0) {
        user.addUserPropNumber(booster.stockId, -1, UserManager::Refresh::No);
    } else if (user.coins() >= booster.price) {
        user.addSecondaryCurrency(-booster.price);
    } else {
        return false;
    }
    return true;
}

void releaseReservedCoins() {
    if (std::exchange(GameData::instance().reservedCoins, 0) != 0) refresh::fire(refresh::kReservedCoinsOnMap);
}

void clearChosenBoosters() {
    for (auto& [booster, chosen] : GameData::instance().prevPropSelection) chosen = false;
    releaseReservedCoins();
}

/// Such a level's board is laid out for its tutorial, which a booster would upset. The level that unlocks the boosters
/// takes that risk: their padlocks break open there, and they must then answer a tap.
bool isKeptForTutorial(int levelId) {
    if (levelId == PrevPropItem::kUnlockLevel) return false;
    const UserManager& user = UserManager::instance();
    const Teach* tutorial = runData<RDTeachData>().getTeachData(levelId);
    // An earlier level played again, or a tutorial already seen, leaves the boosters free to use.
    return tutorial && levelId == user.topLevel() && !user.isNewTeached(tutorial->teachIndex);
}

}  // namespace

UIFormStandby::UIFormStandby(cc::CustomControlCreateFuncParameters&& parameters) {
    initWith(std::move(parameters));
    // Starts from zero, since addWidgets shows this amount as a deduction from the coins.
    GameData::instance().reservedCoins = 0;
    addWidgets();
    const bool knowsTheMap = UserManager::instance().userRef().isFirstMapTeachingComplete;
    for (const char* holder : {kLivesHolder, kCurrencyHolder}) showElement(holder, knowsTheMap);
}

void UIFormStandby::addWidgets() {
    addToElement(kLivesHolder, EnergyButton::create());
    GoldButtonGroup* currency = GoldButtonGroup::create();
    if (!addToElement(kCurrencyHolder, currency)) return;
    onRefresh(refresh::kGemsOnLevelStart, [currency] { currency->refreshDiamond(); });
    for (const char* event : {refresh::kCoins, refresh::kReservedCoinsOnLevelStart}) {
        onRefresh(event, [currency] { currency->showStandbyTempCoin(-GameData::instance().reservedCoins); });
    }
}

void UIFormStandby::initWithLevelId(int levelId, std::function<void()> replay, StandyByEnterType type) {
    levelId_ = levelId;
    replay_ = std::move(replay);
    enterType_ = type;
    if (replay_) {
        // With a replay the lives and the currency are shown even if the constructor hid them.
        for (const char* holder : {kLivesHolder, kCurrencyHolder}) showElement(holder);
    }
    initTitle(levelId);
    if (const LevelMapMeta* level = LevelCatalogue::instance().getMeta(levelId)) addBoosters(*level);
    onTap(kPlayButton, [this] { onPlay(); });
    onTap(kCloseButton, [this] { onClose(); });
}

void UIFormStandby::initTitle(int levelId) {
    setLabel(kTitleLabel, fmt::format("Level {}", levelId));

    const std::vector<std::string> targets = LevelCatalogue::instance().data().getTargetList(levelId);
    // Centres the row: three targets start at -100 and end at 100, two stand at -50 and 50. The
    // cast comes before the subtraction because an unsigned size of 0 would wrap round.
    float x = -kTargetPitch * (static_cast<float>(targets.size()) - 1) / 2;
    for (const std::string& target : targets) {
        auto* icon = engine::Sprite::createWithSpriteFrameName(fmt::format("targets/target_{}.png", target));
        if (addToElement(kTargetRow, icon)) {
            icon->setScale(kTargetScale);
            icon->setPositionX(x);
        }
        x += kTargetPitch;
    }

    const LevelMapMeta* level = LevelCatalogue::instance().getMeta(levelId);
    const int stars = level ? level->starsFor(UserManager::instance().getUserScore(levelId)) : 0;
    // kStarMarks has three entries, so starsFor must not give more than 3.
    for (int star = 0; star < stars; ++star) showElement(kStarMarks[star]);
}

void UIFormStandby::addBoosters(const LevelMapMeta& level) {
    PrevPropItemPanel* boosters = PrevPropItemPanel::create(level.gameData.gameModeName);
    addToElement(kBoosterHolder, boosters);

    engine::SavedValues& saved = engine::SavedValues::instance();
    if (UserManager::instance().topLevel() == PrevPropItem::kUnlockLevel &&
        !saved.getBool(kBoostersUnlockedKey, false)) {
        boosters->addLock();
        // On any other level the padlocks stay shut and the saved flag stays unset, so the opening
        // is still to come when the player opens the unlock level.
        if (level.levelId == PrevPropItem::kUnlockLevel) {
            boosters->showUnLock();
            saved.setBool(kBoostersUnlockedKey, true);
        }
    }
    // This cannot add a second set of locks: here the top level must differ from the unlock level,
    // while the block above needs the two to be equal.
    if (isKeptForTutorial(level.levelId)) {
        boosters->setAllTouchEnable(false);
        boosters->addLock();
    }
}

void UIFormStandby::onPlay() {
    // runOutActionBy turns touch off, so this also stops a tap on play while the form is closing.
    if (isStarting() || !isTouchEnable()) return;
    setTouchEnable(false);
    if (!LevelCatalogue::instance().isPlayable(levelId_)) return runOutAction();

    if (canAffordToPlay()) return start();
    progress_ = Progress::BuyingLife;
    askForLife();
}

void UIFormStandby::askForLife() {
    auto* shop = cc::popUp<UIFormLife>("life_shop");
    if (!shop) {
        // Back to Choosing, so that after a lost level onExit still leads to the map.
        progress_ = Progress::Choosing;
        return runOutAction();
    }
    setVisible(false);
    shop->enterType = enterType_;
    shop->onLifeExit(liveness().guard([this] {
        // The shop also leaves when the game is quit.
        if (isRunning()) start();
    }));
}

void UIFormStandby::start() {
    // Set first, because onExit would otherwise clear the boosters that the level is about to use.
    progress_ = Progress::Started;
    takeLife();
    doPrevPropLogic(levelId_);
    if (!replay_) {
        GameData::instance().levelId = levelId_;
        return enterToNextScene(GameState::Level);
    }
    replay_();
    // Comes last, because replay_ is a member of the form being removed.
    removePopUp();
}

void UIFormStandby::doPrevPropLogic(int levelId) {
    auto& selection = GameData::instance().prevPropSelection;
    const LevelMapMeta* level = LevelCatalogue::instance().getMeta(levelId);
    // StartLine stands for either blaster while paying, so StartWrap is skipped. A booster that
    // cannot be paid for is unselected, and the level starts without it.
    for (auto& [id, chosen] : selection) {
        if (!chosen || id == PropId::StartWrap || !level) continue;
        if (const Prop* booster = runData<RDPrevPropData>().getProp(level->gameData.gameModeName, id)) {
            chosen = payFor(*booster);
        }
    }

    // The blaster was paid for once, and is one of two.
    const bool blaster = selection[PropId::StartLine];
    // A draw of 1 turns the paid StartLine into StartWrap, and 0 keeps it. Without a blaster no
    // draw is made.
    const bool isWrap = blaster && engine::Random::outcomes().below(2) == 1;
    selection[PropId::StartLine] = blaster && !isWrap;
    selection[PropId::StartWrap] = isWrap;
    // The coins have really been spent by now, so a reservation left standing would deduct them
    // from the display a second time.
    releaseReservedCoins();
}

void UIFormStandby::onClose() {
    if (replay_) {
        for (const char* name : kBars) {
            UIBase* bar = find(name);
            if (bar)
                bar->runAction(cc::KivoActionDataManager::instance().getGameActionBy(cc::GameActionID::MapTopBarOut));
        }
    }
}

void UIFormStandby::runOutActionBy(const ActionWrap& wrap) {
    setTouchEnable(false);
    UICustomBase::runOutActionBy(wrap);
}

void UIFormStandby::onExit() {
    if (progress_ != Progress::Started) clearChosenBoosters();
    // BuyingLife is left out: a form that exits while the life shop is open clears the boosters
    // but does not switch the scene.
    if (enterType_ == StandyByEnterType::AfterFail && progress_ == Progress::Choosing) {
        enterToNextScene(GameState::Map);
    }
    UICustomBase::onExit();
}

}  // namespace zun
