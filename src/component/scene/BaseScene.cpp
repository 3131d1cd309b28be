#include "component/scene/BaseScene.h"

#include "component/ui/UIManager.h"

namespace cc {

bool BaseScene::init() {
    UIManager::instance().resetSceneState();
    return true;
}

}  // namespace cc
