/*
 * One tap records that the player took up the invitation, opens the page and closes the form.
 */
#include "forms/settings/UIFormFBook.h"

#include "engine/base/Post.h"
#include "engine/net/Browser.h"
#include "host/ProgramSettings.h"
#include "player/profile/UserManager.h"

namespace zun {
namespace {

constexpr auto kVisitButton = "bt2";

}  // namespace

UIFormFBook::UIFormFBook(cc::CustomControlCreateFuncParameters&& parameters) {
    initWith(std::move(parameters));
    onTap(kVisitButton, [this] {
        UserManager::instance().setIsTouchedFllow(true);
        // Posted, not called directly, and it captures nothing of the form, which may be gone when
        // it runs.
        engine::post([] { engine::Browser::instance().open(ProgramSettings::instance().socialPage); });
        runOutAction();
    });
}

}  // namespace zun
