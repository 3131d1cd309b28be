#pragma once

#include "component/CreateT.h"
#include "engine/scene/Scene.h"

namespace cc {

/// Base of the game's scenes. Each calls `BaseScene::init` before anything else, so that it starts with none of the
/// forms, pop-ups and refresh functions of the scene before.
class BaseScene : public CreateSimpleT<BaseScene, engine::Scene> {
public:
    virtual bool init();
};

}  // namespace cc
