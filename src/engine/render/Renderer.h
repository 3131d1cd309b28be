#pragma once

#include "engine/base/Service.h"

namespace engine {

/// Takes what the nodes submit during traversal and draws it.
class Renderer : public Service<Renderer> {
public:
    void beginFrame(bool draw) { drawing_ = draw; }
    void endFrame() { drawing_ = false; }
    bool isDrawing() const { return drawing_; }

private:
    bool drawing_ = false;
};

}  // namespace engine
