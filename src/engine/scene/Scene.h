#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The root of one screen, as large as the visible area. The director runs one at a time.
class Scene : public Node {
public:
    static Scene* create() { return make<Scene>(); }

    Scene();
};

}  // namespace engine
