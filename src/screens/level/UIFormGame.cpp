/*
 * Runs one level on the screen: it builds the board and the panels around it, passes touches and
 * buttons to the board, and shows what the board reports. `initGame` makes what belongs to a
 * single play, while `initUI` runs once for the life of the screen. `openBoard` chains the
 * opening, the chosen boosters, the tutorial and the unlocking of touches. Callbacks that may
 * arrive late are wrapped in `duringPlay`, and `endPlay` cancels them when the play is replaced or
 * the screen is left. What follows the last move is handed to `ending_`.
 */
#include "screens/level/UIFormGame.h"

#include <algorithm>

#include "board/GameBoardLogic.h"
#include "board_view/GameBoardServices.h"
#include "board_view/GameBoardView.h"
#include "common/LevelCatalogue.h"
#include "common/RefreshEvents.h"
#include "common/tables/RDTeachData.h"
#include "component/actions/KivoActionDataManager.h"
#include "component/sound/SoundManager.h"
#include "component/teach/TeachManager.h"
#include "component/ui/UIManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Post.h"
#include "host/KivoSDK.h"
#include "player/GameData.h"
#include "player/profile/UserManager.h"
#include "player/web/DcUtil.h"
#include "screens/level/Banners.h"
#include "screens/level/boosters/BoosterControl.h"
#include "screens/level/ending/LevelEnding.h"
#include "screens/level/hud/MoveOrTimeCounter.h"
#include "screens/level/hud/NewScoreProgress.h"
#include "screens/level/hud/ScoreLabel.h"
#include "screens/level/popups/UIFormGoal.h"
#include "screens/level/popups/UIFormPause.h"
#include "screens/level/popups/UIFormPrevProp.h"
#include "screens/level/targets/LevelTargetPanel.h"

namespace zun {
namespace {

constexpr auto kLevelLabel = "tb2";
constexpr auto kPauseButton = "bt1";
constexpr auto kSkipPanel = "or40";
constexpr auto kSkipButton = "bt2";
constexpr auto kScoreBarHolder = "or20";
constexpr auto kTargetsHolder = "or31";
constexpr auto kMoveCounterHolder = "or33";
constexpr auto kBoosterBarHolder = "or6";

constexpr std::pair<const char*, cc::GameActionID> kSlidesOut[] = {
    {"or37", cc::GameActionID::HudTopOut},
    {"or10", cc::GameActionID::HudBottomOut},
    {"or4", cc::GameActionID::HudBottomOut},
};

constexpr float kBoardFadeSeconds = 0.8f;
constexpr int kMilestoneLevels[] = {1, 3, 7, 10, 15, 20};

void reportLevelEntered(int levelId) {
    DcUtil::startLevel(levelId);
    // Level 7 sends "user_level7", level 8 sends nothing.
    if (std::ranges::count(kMilestoneLevels, levelId) > 0) KivoSDK::trackEvent("user_level" + std::to_string(levelId));
}

}  // namespace

UIFormGame::UIFormGame(cc::CustomControlCreateFuncParameters&& parameters)
    : levelId_(GameData::instance().levelId), ending_(std::make_unique<LevelEnding>(*this)) {
    // The order matters. The layout must be there before elements are looked up by name, and the
    // board before `initUI` reads its move count. `onGameInit` comes last, when the panels and
    // counters that the board reports to exist. The level is reported here and not in `initGame`,
    // so a replay does not start a new analytics record.
    initWith(std::move(parameters));
    reportLevelEntered(levelId_);
    initGame();
    initUI();
    board().onGameInit();
}

UIFormGame::~UIFormGame() {
    endPlay();
}

void UIFormGame::onExit() {
    // The pop-ups leave with the scene too, and must not open their successors in the next one.
    endPlay();
    UICustomBase::onExit();
}

GameBoardLogic& UIFormGame::board() const {
    return view_->logic();
}

void UIFormGame::initGame() {
    auto& game = GameData::instance();
    // Reset here because a replay comes through this method too, and each play starts with its
    // revives unused.
    game.isReviveUsed = false;
    game.reviveCount = 0;
    cc::SoundManager::instance().playMusic("music/music_game.mp3");

    const LevelConfig& config = *LevelCatalogue::instance().data().getLevelConfigByID(levelId_);
    view_ =
        GameBoardView::createByGameBoardLogic(GameBoardLogic::create(levelId_, config, GameBoardServices::instance()));
    // The board starts out transparent, and `setGameBoardViewVisibleTrue` fades it in.
    view_->setOpacity(0);
    view_->setScreen(this);
    addChild(view_, kBoardZ);

    // A separate layer above the board (10000 against 67) for banners and flying targets. Each
    // play gets a new one, so that removing it clears whatever the last play was still showing.
    effects_ = Node::create();
    addChild(effects_, kEffectsZ);
}

void UIFormGame::initUI() {
    // The label's font draws "~" as a leaf.
    setLabel(kLevelLabel, "~" + std::to_string(levelId_) + "~");
    showElement(kPauseButton, !UserManager::instance().userRef().isFirstTimeEnterGame);
    onTap(kPauseButton, [this] { pause(); });
    onTap(kSkipButton, [this] { skipBonus(); });
    offerSkip(false);

    resetProgress();
    resetTargets();
    // This counter outlives a replay, unlike the score bar and the target panel. `replayGame` sets
    // it back to its start count.
    moveCounter_ = MoveOrTimeCounter::create(MoveOrTimeCounterType::Moves, board().moveCount);
    addToElement(kMoveCounterHolder, moveCounter_);

    boosters_ = std::make_unique<BoosterControl>(*this);
    addToElement(kBoosterBarHolder, &boosters_->bar());
    onRefresh(refresh::kEndAiming, [this] { view_->cancelUseProp(); });
}

void UIFormGame::endPlay() {
    // Callbacks are cancelled first, then the view is detached from the screen. This needs
    // `view_`, so it must run before a replay replaces it.
    play_.revoke();
    view_->setScreen(nullptr);
}

void UIFormGame::replayGame() {
    // The old play is taken down completely before `initGame` overwrites `view_` and `effects_`.
    // The panels are then rebuilt, the skip button is hidden in case bonus time had shown it, and
    // the new board starts last, as in the constructor.
    boosters_->clearBlackBottom();
    endPlay();
    view_->removeFromParent();
    effects_->removeFromParent();

    initGame();
    resetProgress();
    resetTargets();
    offerSkip(false);
    moveCounter_->setCount(moveCounter_->startCount());
    board().onGameInit();
}

void UIFormGame::resetProgress() {
    // Null on the first call. On a replay the old bar has to leave its holder before the new one
    // goes in.
    if (scoreBar_) scoreBar_->removeFromParent();
    const LevelMapMeta& level = *LevelCatalogue::instance().getMeta(levelId_);
    scoreBar_ = NewScoreProgress::create(level.starScore1, level.starScore2, level.starScore3);
    addToElement(kScoreBarHolder, scoreBar_);
}

void UIFormGame::resetTargets() {
    if (targetPanel_) targetPanel_->removeFromParent();
    targetPanel_ = LevelTargetPanel::create();
    addToElement(kTargetsHolder, targetPanel_);
}

// The start of a play.

void UIFormGame::playLevelTargetPanelAnim(Done done) {
    targetPanel_->setTargets(board().getTargetList());
    // The targets are set at once and nothing is waited for, so `done` runs before this method
    // returns.
    if (done) done();
}

void UIFormGame::popUpGoal() {
    // An opened goal form takes over from here. If it can't open, the steps below keep the level
    // from stopping at a hidden board.
    if (auto* goal = cc::popUp<UIFormGoal>("goal")) return goal->initWithPanel(targetPanel_, this);
    // What closing the goal would have done.
    targetPanel_->showIcons();
    openBoard();
}

void UIFormGame::openBoard() {
    // The fade is not waited for and runs alongside the opening. Touches are allowed only in the
    // innermost step, so the player can't move while the opening plays.
    setGameBoardViewVisibleTrue();
    showOpening([this] {
        usePrevProp([this] {
            doGuide();
            setAllTouchEnable(true);
        });
    });
}

void UIFormGame::setGameBoardViewVisibleTrue() {
    view_->runAction(engine::act::fadeIn(kBoardFadeSeconds));
}

void UIFormGame::showOpening(Done done) {
    view_->showOpening(duringPlay(std::move(done)));
}

void UIFormGame::usePrevProp(Done done) {
    // With no booster chosen there is nothing to show, so the next step follows directly.
    if (GameBoardServices::instance().selectedPrevProps().empty()) return done();
    Done arrive = duringPlay([this, done = std::move(done)] {
        // `done` runs before the boosters are applied, so when called from `openBoard` the
        // tutorial has been started and touches are on by the time the board places them.
        done();
        board().usePrevProps();
    });
    auto* arrival = cc::popUp<UIFormPrevProp>("level_item");
    // Without the form the boosters still have to reach the board, so only the animation is left
    // out.
    if (!arrival) return arrive();
    arrival->showPropAni(std::move(arrive));
}

void UIFormGame::doGuide() {
    auto& user = UserManager::instance();
    const Teach* teach = runData<RDTeachData>().getTeachData(levelId_);
    if (!teach || teach->kind != Teach::Kind::AtLevelStart) return;
    // A level already passed does not start its tutorial, even if that tutorial was never shown.
    if (user.isLevelPass(levelId_) || user.isNewTeached(teach->teachIndex)) return;
    // It is about the board: a notice or a purchase's thanks that is open now, or opens later, lies above it.
    cc::TeachManager::instance().runTeachByIndex(teach->teachIndex, cc::UIManager::Over::Screen);
    // Marked as soon as it starts, not when it is finished.
    user.setNewTeachList(teach->teachIndex);
}

// Touches.

engine::Vec2 UIFormGame::convertIntCoordToPos(IntCoord cell) const {
    return view_->getGameItemWorldPos(cell);
}

IntCoord UIFormGame::covertPosToIntCoord(engine::Vec2 point) const {
    return view_->touchAt(point);
}

void UIFormGame::handleTouchBegin(engine::Vec2 point) {
    view_->handleTouchBegin(point);
}

void UIFormGame::handleTouchMove(engine::Vec2 point) {
    view_->handleTouchMove(point);
}

void UIFormGame::setPauseBtnEnable(bool enable) {
    // The layout may have no such button, in which case there is nothing to switch.
    if (auto* button = find(kPauseButton)) button->setEnableUserTouch(enable);
}

void UIFormGame::setAllTouchEnable(bool enable) {
    setPauseBtnEnable(enable);
    view_->setTouchEnable(enable);
    boosters_->setTouchEnable(enable);
}

void UIFormGame::pause() {
    // A tap is ignored while a pop-up is open or while the board is not taking input.
    if (cc::UIManager::instance().isPopUpFormExit() || !board().takesInput()) return;
    if (auto* form = cc::popUp<UIFormPause>("pause")) {
        form->onPauseExit(duringPlay([this] { ending_->offerRestart(StandyByEnterType::Restart); }));
    }
}

void UIFormGame::clearBlackBottom() {
    boosters_->clearBlackBottom();
}

void UIFormGame::usePropCallBack(PropId id) {
    boosters_->charge(id);
}

// What the board shows on the screen.

engine::Vec2 UIFormGame::moveCounterPosition() const {
    return moveCounter_->convertToWorldSpace({0, 0});
}

void UIFormGame::refreshScore() {
    scoreBar_->setScore(board().totalScore);
}

void UIFormGame::setMoveOrTimeCountCallback(int moves) {
    moveCounter_->setCount(moves);
}

void UIFormGame::setTargetNumber(OrderKey key, int remaining, BoardPoint from, int extra) {
    // `from` is in the board's own coordinates. It is converted to world space because the effect
    // is drawn in `effects_`, not in the board.
    targetPanel_->setTargetNumber(key, {remaining, view_->convertToWorldSpace({from.x, from.y}), extra}, *effects_);
}

void UIFormGame::playRemainFiveMoveEffect() {
    moveCounter_->playFewMovesEffect();
}

void UIFormGame::playAddMoveEffect() {
    moveCounter_->playAddMoveEffect();
}

void UIFormGame::playRefreshEffect() {
    banners::playShuffle(*effects_);
}

engine::Node* UIFormGame::createFloatingText(const std::string& text, GameItemType about, Colour colour) {
    auto* label = ScoreLabel::create(about, colour);
    label->setString(text);
    return label;
}

// The end of a play.

void UIFormGame::showBonusTime(Done done) {
    // Skipping is offered only after the banner has ended and `done` has run. The guard keeps a
    // banner from a replaced play from bringing the button back.
    banners::playVictory(*effects_, duringPlay([this, done = std::move(done)] {
        done();
        offerSkip(true);
    }));
}

void UIFormGame::offerSkip(bool offered) {
    showElement(kSkipPanel, offered);
    if (auto* button = find(kSkipButton)) button->setEnableUserTouch(offered);
}

void UIFormGame::skipBonus() {
    // Hidden at once, so that a second tap can't queue the work twice. The rest is posted and so
    // runs after the tap has been handled, and the guard drops it if the play ends in between.
    offerSkip(false);
    engine::post(duringPlay([this] {
        // Settling comes first, because `refreshScore` reads the board's total and would otherwise
        // show the score from before it.
        board().settle();
        refreshScore();
        moveCounter_->removeMoveEffect();
        moveCounter_->setCount(0);
    }));
}

void UIFormGame::winCloseUpAndDown() {
    for (const auto& [name, action] : kSlidesOut) {
        // A part that the layout lacks is passed over, and the others still slide out.
        if (auto* part = find(name)) part->runAction(cc::KivoActionDataManager::instance().getGameActionBy(action));
    }
}

void UIFormGame::passLevel(int score) {
    // Like the two methods below, this only forwards: the board knows the screen, and the screen
    // leaves the outcome to `ending_`.
    ending_->passLevel(score);
}

void UIFormGame::popupFormRevive() {
    ending_->popupFormRevive();
}

void UIFormGame::popupFormFail() {
    ending_->popupFormFail();
}

}  // namespace zun
