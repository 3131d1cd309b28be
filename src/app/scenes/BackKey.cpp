/*
 * Answers the back key by looking through ordered tables of pop-up names and closing the first
 * that is open. The map and the level share one table, tried first, and then each tries its own.
 * The title has no table and goes straight to the host.
 */
#include "app/scenes/BackKey.h"

#include <span>

#include "component/ui/UICustomBase.h"
#include "component/ui/UIManager.h"
#include "host/KivoSDK.h"
#include "screens/level/dialogs/UIFormStandby.h"

namespace zun::backKey {
namespace {

void close(cc::UIBase& form) {
    form.runOutAction();
}

// While the level is starting the press does nothing, yet applyFirst still counts it as handled.
void closeLevelStart(cc::UIBase& form) {
    const auto* levelStart = dynamic_cast<UIFormStandby*>(&form);
    if (!levelStart || !levelStart->isStarting()) close(form);
}

// The callback is cleared before the form starts to leave, since leaving is what would run it.
void closeWithNoFollowUp(cc::UIBase& form) {
    form.setOnExitCallback({});
    close(form);
}

struct Rule {
    const char* popUp;
    void (*close)(cc::UIBase& form) = backKey::close;
};

// The first rule whose pop-up is open applies, so a pop-up comes before those that it may lie on.
constexpr Rule kEverywhere[] = {
    {"unsaved"},   {"purchase_waits"}, {"loading_3"}, {"ad_double"}, {"free_gem"},
    {"shop"},      {"item_shop"},      {"life_shop"}, {"bag"},       {"seasonal"},
    {"fb_follow"}, {"rate_yes"},       {"rate_no"},   {"rate_us"},
};
constexpr Rule kOnMap[] = {{"basic_th_1"}, {"setting"}, {"standby", closeLevelStart}};
constexpr Rule kInLevel[] = {{"standby", closeLevelStart}, {"pause", closeWithNoFollowUp}, {"more5"}};

bool applyFirst(std::span<const Rule> rules) {
    for (const Rule& rule : rules) {
        cc::UIBase* container = cc::UIManager::instance().getPopUpForm(rule.popUp);
        if (!container) continue;
        cc::UIBase* form = cc::UIManager::formIn<cc::UICustomBase>(container);
        // The rule gets the form inside the container, or the container itself where there is
        // none. closeLevelStart then finds no UIFormStandby and simply closes it.
        rule.close(form ? *form : *container);
        return true;
    }
    return false;
}

}  // namespace

void onTitle() {
    KivoSDK::onQuit();
}

void onMap() {
    if (!cc::UIManager::instance().isPopUpFormExit()) return KivoSDK::onQuit();
    // With "shop" open over "standby", the shared table closes the shop and the second table is
    // not tried.
    if (!applyFirst(kEverywhere)) applyFirst(kOnMap);
}

void inLevel() {
    if (!applyFirst(kEverywhere)) applyFirst(kInLevel);
}

}  // namespace zun::backKey
