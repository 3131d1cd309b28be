#include "screens/level/popups/UIFormPause.h"

#include "common/SceneSwitch.h"
#include "component/sound/SoundManager.h"
#include "component/ui/UIManager.h"
#include "component/ui/controls/UICheckBox.h"
#include "player/profile/UserManager.h"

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

    const auto& sound = cc::SoundManager::instance();
    bindSwitch(kSoundSwitch, sound.isSoundCanPlay(), [](bool on) { cc::SoundManager::instance().setSoundCanPlay(on); });
    bindSwitch(kMusicSwitch, sound.isMusicCanPlay(), [](bool on) { cc::SoundManager::instance().setMusicCanPlay(on); });

    for (const char* button : {kCloseButton, kResumeButton}) onTap(button, [this] { resume(); });
    onTap(kRestartButton, [this] { runOutAction(); });
    onTap(kQuitButton, [this] { quit(); });
    // The first choice stands.
    outActionDelegate += [this](cc::UIBase*) { setTouchEnable(false); };
}

// A switch is checked while its sound is off.
void UIFormPause::bindSwitch(const char* name, bool isOn, void (*turn)(bool on)) {
    auto* box = find<cc::UICheckBox>(name);
    if (!box) return;
    box->setChecked(!isOn);
    box->changeDelegate += [box, turn](cc::UIBase*) {
        turn(!box->isChecked());
        UserManager::instance().save(UserManager::SaveState::Extend);
    };
}

void UIFormPause::resume() {
    setOnExitCallback({});
    runOutAction();
}

void UIFormPause::quit() {
    resume();
    if (UserManager::instance().userRef().isFirstMapTeachingComplete) {
        cc::popUp("exit");
    } else {
        enterToNextScene(GameState::Map);
    }
}

}  // namespace zun
