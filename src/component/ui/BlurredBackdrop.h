#pragma once

#include "engine/scene/Node.h"

namespace cc {

/// A blurred still of the scene, to lie under the pop-ups. Its parent, their layer, is left out of the picture.
class BlurredBackdrop : public engine::Node {
public:
    BlurredBackdrop();

    /// Takes a new picture and fades it in.
    void appear();
    void disappear();
};

}  // namespace cc
