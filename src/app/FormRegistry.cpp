/*
 * Binds layout names to the form classes that drive them, and fills the hook that opens the
 * level-start form. The control types are registered first, then the forms, grouped by the part of
 * the game they belong to. The names are shared keys: cc::popUp and the back key's rule tables use
 * the same strings, so a name changed here has to change there and in the content too. A class may
 * stand behind more than one name, as UIFormUnsaved does.
 */
#include "app/RuntimeConfigManager.h"
#include "common/LevelStart.h"
#include "component/ui/UIDefaultCreater.h"
#include "component/ui/UIManager.h"
#include "forms/events/UIFormAdDouble.h"
#include "forms/events/UIFormMapGift.h"
#include "forms/events/UIFormSign.h"
#include "forms/events/UIFormTreat.h"
#include "forms/offers/UIFormBank.h"
#include "forms/offers/UIFormExtraPayment.h"
#include "forms/offers/UIFormFirstGift.h"
#include "forms/profile/UIFormChooseIcon.h"
#include "forms/profile/UIFormConflict.h"
#include "forms/profile/UIFormNetLoading.h"
#include "forms/profile/UIFormSelfInfo.h"
#include "forms/profile/UIFormUnsaved.h"
#include "forms/rating/UIForm5Star.h"
#include "forms/rating/UIFormRateNo.h"
#include "forms/rating/UIFormRateYes.h"
#include "forms/rewards/UIFormBag.h"
#include "forms/rewards/UIFormItemTip.h"
#include "forms/settings/UIFormCDKey.h"
#include "forms/settings/UIFormFBook.h"
#include "forms/settings/UIFormHelp.h"
#include "forms/settings/UIFormOption.h"
#include "forms/settings/UIFormTools.h"
#include "forms/shops/UIFormFreeGem.h"
#include "forms/shops/UIFormFreeLife.h"
#include "forms/shops/UIFormLife.h"
#include "forms/shops/UIFormShop.h"
#include "forms/story/UIFormDialog.h"
#include "forms/story/UIFormOpenScene.h"
#include "forms/tutorial/UIFormTeach.h"
#include "screens/level/UIFormGame.h"
#include "screens/level/dialogs/UIFormBankGet.h"
#include "screens/level/dialogs/UIFormCoinDouble.h"
#include "screens/level/dialogs/UIFormFail.h"
#include "screens/level/dialogs/UIFormItemShop.h"
#include "screens/level/dialogs/UIFormMore5.h"
#include "screens/level/dialogs/UIFormReGift.h"
#include "screens/level/dialogs/UIFormStandby.h"
#include "screens/level/dialogs/UIFormWin.h"
#include "screens/level/popups/UIFormExitTip.h"
#include "screens/level/popups/UIFormGoal.h"
#include "screens/level/popups/UIFormItemUse.h"
#include "screens/level/popups/UIFormPause.h"
#include "screens/level/popups/UIFormPrevProp.h"
#include "screens/map/UIFormMainMenu.h"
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
    // The back key closes this form in a level, and clears its exit callback first, so whatever
    // waits on that callback does not run.
    ui.registerForm<UIFormPause>("pause");
    ui.registerForm<UIFormExitTip>("exit");
    ui.registerForm<UIFormItemUse>("item_use");

    // Before and after a level.
    ui.registerForm<UIFormStandby>("standby");
    // The back key has no rule for this name, so a press leaves the form open; a rule added there
    // would let the player skip its decision.
    ui.registerForm<UIFormWin>("win");
    ui.registerForm<UIFormBankGet>("bank_get");
    ui.registerForm<UIFormCoinDouble>("doublecoin");
    // One of the three names that the back key handles in a level but not on the map.
    ui.registerForm<UIFormMore5>("more5");
    ui.registerForm<UIFormReGift>("re_gift");
    ui.registerForm<UIFormFail>("retry");
    ui.registerForm<UIFormItemShop>("item_shop");
    // The hook takes just a level number, so whoever calls it needs no knowledge of the form's
    // class. Calling it with 12 pops up "standby" and hands 12 to initWithLevelId.
    LevelStartDoor::instance().onOpen = [](int level) {
        // The template argument has to agree with the class registered for "standby" above. With
        // no form returned, the level number is dropped and nothing else happens.
        if (auto* form = cc::popUp<UIFormStandby>("standby")) form->initWithLevelId(level);
    };

    // The map.
    ui.registerForm<UIFormMainMenu>("map");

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
    ui.registerForm<UIFormTreat>("treat");
    ui.registerForm<UIFormMapGift>("open_gift");
    ui.registerForm<UIFormSign>("sign_in");
    ui.registerForm<UIFormAdDouble>("ad_double");
    ui.registerForm<UIForm5Star>("rate_us");
    ui.registerForm<UIFormRateYes>("rate_yes");
    ui.registerForm<UIFormRateNo>("rate_no");

    // Profile and settings.
    ui.registerForm<UIFormSelfInfo>("infor");
    ui.registerForm<UIFormChooseIcon>("avatar");
    ui.registerForm<UIFormNetLoading>("loading_3");
    ui.registerForm<UIFormConflict>("conflict");
    // The save-failure notice opens this name, and checks the same constant first so that a second
    // notice is not stacked on an open one. The back key spells the name out as a literal, so the
    // two must be kept equal.
    ui.registerForm<UIFormUnsaved>(UIFormUnsaved::kName);
    // The same class under a second name: each name can be open, looked up and closed by itself,
    // and the back key has a separate rule for it.
    ui.registerForm<UIFormUnsaved>(UIFormUnsaved::kPurchaseWaitsName);
    ui.registerForm<UIFormOption>("setting");
    // The back key closes this one on the map but has no rule for it in a level.
    ui.registerForm<UIFormHelp>("basic_th_1");
    ui.registerForm<UIFormFBook>("fb_follow");
    ui.registerForm<UIFormCDKey>("code");
    ui.registerForm<UIFormTools>("tools");

    // The story.
    ui.registerForm<UIFormDialog>("dialog");
    ui.registerForm<UIFormOpenScene>("openscene");
}

}  // namespace zun
