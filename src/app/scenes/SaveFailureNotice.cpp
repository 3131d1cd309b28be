#include "app/scenes/SaveFailureNotice.h"

#include "app/scenes/Curtain.h"
#include "app/startup/PreloadScene.h"
#include "component/ui/UIManager.h"
#include "engine/base/Post.h"
#include "engine/io/SavedValues.h"
#include "engine/scene/Director.h"
#include "forms/profile/UIFormUnsaved.h"

namespace zun::saveFailureNotice {
namespace {

/// A pop-up on a scene that is about to go would go with it.
bool isScreenReady() {
    const engine::Scene* scene = engine::Director::instance().getRunningScene();
    return scene && !dynamic_cast<const PreloadScene*>(scene) && !Curtain::isClosingOn(*scene) &&
           cc::UIManager::instance().getTopLayer();
}

void tell() {
    const cc::UIManager& ui = cc::UIManager::instance();
    if (!engine::SavedValues::instance().failure() || ui.isPopUpFormExit(UIFormUnsaved::kName)) return;
    if (!isScreenReady()) return engine::post(tell);
    cc::popUp(UIFormUnsaved::kName);
}

}  // namespace

void watch() {
    // The commit that fails runs at the end of a tick, and the notice opens at the start of the next.
    engine::SavedValues::instance().setOnFailing([] { engine::post(tell); });
}

}  // namespace zun::saveFailureNotice
