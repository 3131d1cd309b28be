#pragma once

namespace cc {
class UIBase;
}

namespace zun {

/// The names of two check boxes. Each is checked while its output is off.
struct SoundSwitches {
    const char* sound;
    const char* music;
};

/// Sets the boxes as things stand. From then on, a change takes effect and is saved at once.
void bindSoundSwitches(cc::UIBase& form, SoundSwitches names);

}  // namespace zun
