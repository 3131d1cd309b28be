/*
 * Runs the chain of forms that ends a level. A win is recorded, then followed by the closing, the
 * bank if there is one, and the win form. A level out of moves goes through more5, re_gift, retry
 * and standby, each opened from the exit callback of the one before. A continue clears that
 * callback, so the chain stops there and the level goes on. In this chain a form that fails to
 * open is stepped over.
 */
#include "screens/level/ending/LevelEnding.h"

#include <utility>

#include "board/GameBoardLogic.h"
#include "board_view/GameBoardView.h"
#include "common/SceneSwitch.h"
#include "component/sound/SoundManager.h"
#include "component/ui/UIManager.h"
#include "player/GameData.h"
#include "player/web/DcUtil.h"
#include "screens/level/Banners.h"
#include "screens/level/UIFormGame.h"
#include "screens/level/dialogs/UIFormBankGet.h"
#include "screens/level/dialogs/UIFormFail.h"
#include "screens/level/dialogs/UIFormMore5.h"
#include "screens/level/dialogs/UIFormReGift.h"
#include "screens/level/dialogs/UIFormStandby.h"
#include "screens/level/ending/LevelResult.h"
#include "screens/level/targets/LevelTargetPanel.h"

namespace zun {
namespace {

void showWin() {
    cc::SoundManager::instance().setMusicPause();
    // Its only way on is to the map.
    if (!cc::popUp("win")) enterToNextScene(GameState::Map);
}

}  // namespace

void LevelEnding::passLevel(int score) {
    DcUtil::finishLevel(game_.board().winMoveCount);
    GameBoardView& view = game_.boardView();
    view.unscheduleUpdate();

    // Recorded before the closing is played, so quitting during it does not lose the win.
    const LevelWin win = recordWin(game_.levelId(), score);
    // A teaching level goes straight to the map, without the bank or the win form.
    if (win.isTeaching) return view.showClosing(game_.duringPlay([] { enterToNextScene(GameState::Map); }));
    view.showClosing(game_.duringPlay([this, win] { showBank(win); }));
    game_.winCloseUpAndDown();
}

void LevelEnding::showBank(const LevelWin& win) {
    auto* form = win.bank ? cc::popUp<UIFormBankGet>("bank_get") : nullptr;
    if (!form) return showWin();

    using enum UIFormBankGet::Showing;
    form->setOnExitCallback(game_.duringPlay(showWin));
    form->initStarNum(win.stars, win.bank->gemsBefore, win.bank->isFirstOpening ? Introduction : Filling);
}

void LevelEnding::popupFormRevive() {
    banners::playNoMoves(game_.screenNode(), game_.duringPlay([this] {
        game_.targetPanel().registerTargetFlyOverCallBack([this] { offerMoves(); });
    }));
}

void LevelEnding::offerMoves() {
    auto* form = cc::popUp<UIFormMore5>("more5");
    if (!form) return offerRevivePack();
    form->initWithRevive(&game_.board(), &game_.targetPanel());
    form->setOnMore5Exit(game_.duringPlay([this] { offerRevivePack(); }));
}

void LevelEnding::offerRevivePack() {
    auto& data = GameData::instance();
    // The exchange makes the request good for one opening. Example: a player who has hidden the
    // pack has 3 targets left and taps its button in UIFormMore5; the pack opens now, though
    // isWelcome is false.
    const bool isForced = std::exchange(data.isReGiftForced, false);
    const bool isWelcome = !data.isReGiftHidden && game_.targetPanel().getAllSurPlusNum() <= kMostTargetsLeftForPack;
    if (!isForced && !isWelcome) return popupFormFail();

    auto* form = cc::popUp<UIFormReGift>("re_gift");
    if (!form) return popupFormFail();
    form->initWithPanel(&game_.targetPanel(), &game_.board());
    form->setOnReGiftExit(game_.duringPlay([this] { popupFormFail(); }));
}

void LevelEnding::popupFormFail() {
    // The loss is recorded only here, after the offers, since a continue from either would have
    // kept the level going.
    recordLoss(game_.levelId());
    game_.boardView().unscheduleUpdate();
    auto* form = cc::popUp<UIFormFail>("retry");
    if (!form) return offerRestart(StandyByEnterType::AfterFail);
    form->initWithPanel(&game_.targetPanel());
    form->onFailFormExit(game_.duringPlay([this] { offerRestart(StandyByEnterType::AfterFail); }));
}

void LevelEnding::offerRestart(StandyByEnterType how) {
    if (auto* form = cc::popUp<UIFormStandby>("standby")) {
        // Because a replay is passed, play restarts this game in place instead of switching to the
        // level's scene.
        return form->initWithLevelId(game_.levelId(), game_.duringPlay([this] { game_.replayGame(); }), how);
    }
    // After a pause the level simply goes on. After a loss, closing the form leads to the map.
    if (how == StandyByEnterType::AfterFail) enterToNextScene(GameState::Map);
}

}  // namespace zun
