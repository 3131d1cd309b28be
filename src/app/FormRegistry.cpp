#include "app/RuntimeConfigManager.h"
#include "component/ui/UIDefaultCreater.h"
#include "component/ui/UIManager.h"
#include "forms/offers/UIFormBank.h"
#include "forms/offers/UIFormExtraPayment.h"
#include "forms/offers/UIFormFirstGift.h"
#include "forms/rewards/UIFormBag.h"
#include "forms/rewards/UIFormItemTip.h"
#include "forms/shops/UIFormFreeGem.h"
#include "forms/shops/UIFormFreeLife.h"
#include "forms/shops/UIFormLife.h"
#include "forms/shops/UIFormShop.h"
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
    ui.registerForm<UIFormShop>("shop");
    ui.registerForm<UIFormLife>("life_shop");
    ui.registerForm<UIFormFreeLife>("30life");
    ui.registerForm<UIFormFreeGem>("free_gem");
    ui.registerForm<UIFormBank>("bank");
    ui.registerForm<UIFormFirstGift>("first_gift");
    ui.registerForm<UIFormExtraPayment>("seasonal");
    ui.registerForm<UIFormItemTip>("tips_1");
    ui.registerForm<UIFormBag>("bag");

    // Events and prompts.

    // Profile and settings.
}

}  // namespace zun
