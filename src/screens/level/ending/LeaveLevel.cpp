/*
 * Opens the notice and goes to the map when it closes, or at once if it cannot be opened.
 */
#include "screens/level/ending/LeaveLevel.h"

#include "common/SceneSwitch.h"
#include "component/ui/UIManager.h"

namespace zun {

void leaveWithLostLife() {
    const auto toMap = [] { enterToNextScene(GameState::Map); };
    cc::UIBase* notice = cc::popUp("lose_life2");
    if (!notice) return toMap();
    notice->setOnExitCallback(toMap);
}

}  // namespace zun
