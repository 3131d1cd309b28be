#pragma once

#include <optional>

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only where a stencil node would draw, or, inverted, only where it would not. Clips nest.
///
/// The stencil lives in this node's space and enters and leaves the scene with it, so it can run actions. It clips by
/// its geometry, whatever its opacity, unless an alpha threshold is set. With no stencil nothing is clipped.
/// A stencil that is one upright ColorLayer costs no draw call.
class ClippingNode : public Node {
public:
    static ClippingNode* create(Node* stencil = nullptr);

    explicit ClippingNode(Node* stencil = nullptr);

    Node* getStencil() const { return stencil_.get(); }
    void setStencil(Node* stencil);

    bool isInverted() const { return inverted_; }
    void setInverted(bool inverted) { inverted_ = inverted; }

    /// Below 1, only the stencil's pixels with more alpha than this count.
    float getAlphaThreshold() const { return alphaThreshold_; }
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }

    void visit(Renderer& renderer, const Transform& parent) override;
    void onEnter() override;
    void onExit() override;
    void cleanup() override;

private:
    /// A stencil that is also somebody's child enters and leaves with that parent instead.
    bool leadsStencil() const { return stencil_ && !stencil_->getParent(); }
    bool usesAlpha() const { return alphaThreshold_ < 1; }
    std::optional<Rect> stencilAsRect(const Transform& world) const;

    RefPtr<Node> stencil_;
    bool inverted_ = false;
    float alphaThreshold_ = 1;
};

}  // namespace engine
