#pragma once

/// A label in a TrueType font. Its text and font go through MultiLanguageManager, unless the layout says not.

#include "component/ui/labels/UILabelBase.h"

namespace cc {

class UILabelTTF : public CreateT<UILabelTTF, UILabelBase> {
public:
    UILabelTTF(const std::string& formName, const std::string& elementName, const UISourceControlData& data);

    /// An engine label with the text and look of a label's record. It doesn't wrap.
    static engine::Label* CreateLabelTTFWithUISourceControlData(const UISourceControlData& data);

    using UILabelBase::setString;
    void setString(const std::string& text) override;

    /// The outline keeps its width; a label that has none gets a thin one.
    void setOutlineColor(engine::Color color);

private:
    bool localised_;
};

}  // namespace cc
