#pragma once

#include "engine/nodes/ScissorNode.h"

/// Cuts nodes off at the edges of a rectangle of the board. Inside it they keep their board coordinates, so a sprite
/// can be moved in and out without being placed again.
class ClipWindow : public engine::ScissorNode {
public:
    explicit ClipWindow(const engine::Rect& area) : content_(engine::Node::create()) {
        setPosition(area.origin());
        setContentSize(area.size());
        setCascadeOpacityEnabled(true);
        content_->setPosition(-area.origin());
        content_->setCascadeOpacityEnabled(true);
        addChild(content_);
    }

    /// The parent for what is to be clipped.
    engine::Node& content() const { return *content_; }

private:
    engine::RefPtr<engine::Node> content_;
};
