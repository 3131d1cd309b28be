/*
 * Registers the component's default tutorial step types and nothing else.
 */
#include "app/RuntimeConfigManager.h"
#include "component/teach/DefaultTeachTypes.h"

namespace zun {

void RuntimeConfigManager::registerTeachType() {
    cc::registerUIDefaultTeachType();
}

}  // namespace zun
