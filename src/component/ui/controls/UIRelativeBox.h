#pragma once

/// A holder that moves to a corner, an edge or the middle before each entrance: of the screen when it lies directly
/// on a form, and otherwise of its parent, but never off the screen on that side.

#include "component/ui/UIBase.h"

namespace cc {

class UIRelativeBox : public CreateT<UIRelativeBox, UIBase> {
public:
    using PositionType = UIAnchorType;

    UIRelativeBox(const std::string& formName, const std::string& elementName, const UISourceControlData& data);

    void setType(PositionType type) { type_ = type; }
    void reLocate();

    void beforeRunEnterAction() override;

private:
    PositionType type_;
};

}  // namespace cc
