#pragma once

/// A picture stretched over the control's rectangle. With insets its corners keep their size; without, all of it
/// stretches evenly. Like UIAniBox, it can dim the screen and catch touches.

#include "component/ui/controls/UIWidgetBox.h"

namespace engine {
class DrawableNode;
}

namespace cc {

class UIScale9SpriteBox : public CreateT<UIScale9SpriteBox, UIWidgetBox> {
public:
    UIScale9SpriteBox(const std::string& formName, const std::string& elementName, const UISourceControlData& data);

    engine::ProgramState* getBaseGLProgramState() override;

private:
    engine::RefPtr<engine::DrawableNode> sprite_;
};

}  // namespace cc
