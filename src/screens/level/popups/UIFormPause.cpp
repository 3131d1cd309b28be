/*
 * Offers its choices through a single exit callback, the restart set by `onPauseExit`. Restarting
 * closes the form with the callback in place, while resuming and quitting clear it first.
 */
#include "screens/level/popups/UIFormPause.h"

#include "common/SceneSwitch.h"
#include "component/ui/UIManager.h"
#include "player/profile/UserManager.h"
#include "widgets/SoundSwitches.h"

namespace zun {
namespace {

constexpr auto kCloseButton = "bt1";
constexpr auto kResumeButton = "bt2";
constexpr auto kMusicSwitch = "bt3";
constexpr auto kSoundSwitch = "bt4";
constexpr auto kRestartButton = "bt5";
constexpr auto kQuitButton = "bt6";

}  // namespace

UIFormPause::UIFormPause(cc::CustomControlCreateFuncParameters&& parameters) {
    initWith(std::move(parameters));
    bindSoundSwitches(*this, {.sound = kSoundSwitch, .music = kMusicSwitch});

    for (const char* button : {kCloseButton, kResumeButton}) onTap(button, [this] { resume(); });
    onTap(kRestartButton, [this] { runOutAction(); });
    onTap(kQuitButton, [this] { quit(); });
    // The first choice stands.
    outActionDelegate += [this](cc::UIBase*) { setTouchEnable(false); };
}

void UIFormPause::resume() {
    // Has to come before the closing, or playing on would start the level again.
    setOnExitCallback({});
    runOutAction();
}

void UIFormPause::quit() {
    resume();
    // Until the teaching of the first map is complete, the player goes straight to the map,
    // without the question of the "exit" dialog.
    if (UserManager::instance().userRef().isFirstMapTeachingComplete) {
        cc::popUp("exit");
    } else {
        enterToNextScene(GameState::Map);
    }
}

}  // namespace zun
