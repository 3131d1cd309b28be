/*
 * Closes on its button, and on exit looks the settings up by name, so nothing more happens if they
 * aren't open.
 */
#include "forms/settings/UIFormHelp.h"

#include "component/ui/UIManager.h"

namespace zun {
namespace {

constexpr auto kCloseButton = "bt1";
constexpr auto kSettings = "setting";

}  // namespace

UIFormHelp::UIFormHelp(cc::CustomControlCreateFuncParameters&& parameters) {
    initWith(std::move(parameters));
    onTap(kCloseButton, [this] { runOutAction(); });
    exitDelegate += [](cc::UIBase*) {
        if (cc::UIBase* settings = cc::UIManager::instance().getPopUpForm(kSettings)) settings->runOutAction();
    };
}

}  // namespace zun
