#pragma once

/// What the three kinds of label have in common. The anchor type says where in its rectangle the text stands.

#include "component/ui/UIBase.h"

namespace engine {
class Label;
}

namespace cc {

class UILabelBase : public CreateT<UILabelBase, UIBase> {
public:
    virtual void setString(const std::string& text);
    /// In decimal, or through the format string if there is one.
    void setString(int number);
    /// A text with one "%d" in it, which may have flags and a width: "x%d", "%02d".
    void setFormatString(std::string format) { format_ = std::move(format); }
    virtual std::string getString() const;

    /// Null for rich text, and for a bitmap font that can't be loaded.
    engine::Label* getBaseLabel() const { return label_; }
    engine::Size getInnerLabelContentSize() const;
    /// Makes the control as large as its text.
    void updateContentSize() { setContentSize(getInnerLabelContentSize()); }

    void setAnchorType(UIAnchorType type) override;

protected:
    void setBaseLabel(engine::Label* label);
    std::string formatted(int number) const;

private:
    engine::RefPtr<engine::Label> label_;
    std::string format_;
};

}  // namespace cc
