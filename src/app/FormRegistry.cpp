#include "app/RuntimeConfigManager.h"
#include "component/ui/UIDefaultCreater.h"
#include "component/ui/UIManager.h"
#include "forms/tutorial/UIFormTeach.h"
#include "screens/level/UIFormGame.h"
#include "screens/level/popups/UIFormExitTip.h"
#include "screens/level/popups/UIFormGoal.h"
#include "screens/level/popups/UIFormItemUse.h"
#include "screens/level/popups/UIFormPause.h"
#include "screens/level/popups/UIFormPrevProp.h"
#include "screens/title/UIFormCover.h"

namespace zun {

// A layout that is not listed here is shown as it is.
void RuntimeConfigManager::registerUI() {
    cc::registerUIDefaultCreater();
    auto& ui = cc::UIManager::instance();

    // The title and the tutorials.
    ui.registerForm<UIFormCover>("cover");
    ui.registerForm<UIFormTeach>("game_teach");
    ui.registerForm<UIFormNewTeach>("new_teach");

    // In a level.
    ui.registerForm<UIFormGame>("battleui");
    ui.registerForm<UIFormGoal>("goal");
    ui.registerForm<UIFormPrevProp>("level_item");
    ui.registerForm<UIFormPause>("pause");
    ui.registerForm<UIFormExitTip>("exit");
    ui.registerForm<UIFormItemUse>("item_use");

    // Before and after a level.

    // The map.

    // Shops, packs and rewards.

    // Events and prompts.

    // Profile and settings.
}

}  // namespace zun
