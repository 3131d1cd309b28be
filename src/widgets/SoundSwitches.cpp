/*
 * Ties two check boxes to the sound manager's switches and saves the profile on each change.
 */
#include "widgets/SoundSwitches.h"

#include "component/sound/SoundManager.h"
#include "component/ui/controls/UICheckBox.h"
#include "player/profile/UserManager.h"

namespace zun {
namespace {

void bindSwitch(cc::UICheckBox* box, bool isOn, void (cc::SoundManager::*turn)(bool on)) {
    // A form may have just one of the boxes; the other is still bound.
    if (!box) return;
    // The box means "off", so the value is inverted here and again in the handler. The handler is
    // attached afterwards, so setting the first state can't save.
    box->setChecked(!isOn);
    box->changeDelegate += [box, turn](cc::UIBase*) {
        (cc::SoundManager::instance().*turn)(!box->isChecked());
        UserManager::instance().save(UserManager::SaveState::Extend);
    };
}

}  // namespace

void bindSoundSwitches(cc::UIBase& form, SoundSwitches names) {
    const auto& sound = cc::SoundManager::instance();
    bindSwitch(form.find<cc::UICheckBox>(names.sound), sound.isSoundCanPlay(), &cc::SoundManager::setSoundCanPlay);
    bindSwitch(form.find<cc::UICheckBox>(names.music), sound.isMusicCanPlay(), &cc::SoundManager::setMusicCanPlay);
}

}  // namespace zun
