/*
 * Passes an event's name on to the UI manager.
 */
#include "common/RefreshEvents.h"

#include "component/ui/UIManager.h"

void refresh::fire(const char* event) {
    cc::UIManager::instance().callUIRefreshFunctionsWithName(event);
}
