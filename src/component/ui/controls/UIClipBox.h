#pragma once

/// Shows its elements only through a stencil picture, or only around it.

#include "component/ui/UIBase.h"

namespace cc {

class UIClipBox : public CreateT<UIClipBox, UIBase> {
public:
    UIClipBox(const std::string& formName, const std::string& elementName, const UISourceControlData& data);

    void onChildCreateComplete() override;

private:
    engine::RefPtr<engine::Node> clip_;
};

}  // namespace cc
