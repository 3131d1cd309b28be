#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only inside its content rectangle (when turned, inside the box around it). Costs no draw call.
class ScissorNode : public Node {
public:
    static ScissorNode* create(Size size);

    bool isClippingEnabled() const { return clipping_; }
    void setClippingEnabled(bool enabled) { clipping_ = enabled; }

    void visit(Renderer& renderer, const Transform& parent) override;

private:
    bool clipping_ = true;
};

}  // namespace engine
