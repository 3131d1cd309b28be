/*
 * Reads the viewport's visible size once, when a scene is built.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Viewport.h"

namespace engine {

Scene::Scene() {
    Node::setContentSize(Viewport::instance().getVisibleSize());
}

}  // namespace engine
