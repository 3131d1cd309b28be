#pragma once

#include "common/SceneSwitch.h"

namespace zun {

/// Ties the names and numbers of the content to the game's classes. Start-up calls each of these once.
class RuntimeConfigManager {
public:
    /// The control types, and the class of each form that has one (FormRegistry.cpp).
    static void registerUI();
    /// A scene for each `GameState`, and the switch behind `enterToNextScene` (scenes/SceneRegistry.cpp).
    static void registerScenes();
    /// The framework's types of tutorial step, and the game's own (tutorial/TeachRegistry.cpp).
    static void registerTeachType();
};

}  // namespace zun
