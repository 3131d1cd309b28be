/*
 * Passes the two switch elements to the shared sound-switch helper once `initWith` has run, and
 * keeps no state itself.
 */
#include "forms/settings/UIFormOption.h"

#include "widgets/SoundSwitches.h"

namespace zun {
namespace {

constexpr auto kMusicSwitch = "bt4";
constexpr auto kSoundSwitch = "bt5";

}  // namespace

UIFormOption::UIFormOption(cc::CustomControlCreateFuncParameters&& parameters) {
    initWith(std::move(parameters));
    bindSoundSwitches(*this, {.sound = kSoundSwitch, .music = kMusicSwitch});
}

}  // namespace zun
