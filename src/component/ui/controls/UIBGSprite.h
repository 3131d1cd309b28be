#pragma once

/// A background: a picture at its own size in the middle of the box, and around it whatever the wrap modes give,
/// such as copies of it.

#include "component/ui/UIBase.h"

namespace cc {

class UIBGSprite : public CreateT<UIBGSprite, UIBase> {
public:
    UIBGSprite(const std::string& formName, const std::string& elementName, const UISourceControlData& data);
};

}  // namespace cc
