#pragma once

/// A label for marked-up text (see RichText), which may scroll. The text stands as a block in the middle of the
/// control, or hangs from its top left corner with that anchor type. It knows two more tags:
///
///     aniplayer(name action color scaleX scaleY)   an animation
///     netImage(url default width height)           a picture from the web

#include "component/ui/labels/UILabelBase.h"

namespace engine {
class ScrollView;
}

namespace cc {

class RichText;

class UIRichTextSimple : public CreateT<UIRichTextSimple, UILabelBase> {
public:
    UIRichTextSimple(const std::string& formName, const std::string& elementName, const UISourceControlData& data);
    /// The rectangle is in editor coordinates. The text is white and of size 12 unless its markup says otherwise.
    UIRichTextSimple(const std::string& text, const engine::Rect& rect, bool unwrapped, float verticalSpace);

    using UILabelBase::setString;
    void setString(const std::string& text) override;
    /// With `translate`, shows the text's translation without making it the control's string.
    void setString(const std::string& text, bool translate);
    /// As it was given, before translation.
    std::string getString() const override { return text_; }

    RichText* getRichText() const { return richText_; }
    int getRenderElementsRowCount() const;
    /// Of the text as laid out, with the space above each row.
    engine::Size getRealSize() const;

    void setAnchorType(UIAnchorType type) override;

    static void addAniPlayerTagDescription();

private:
    void createRichText(bool unwrapped, float verticalSpace);
    void makeScrollable(bool sideways);
    void show(const std::string& text);
    void placeText();

    std::string text_;
    float verticalSpace_ = 0;
    engine::RefPtr<RichText> richText_;
    engine::RefPtr<engine::ScrollView> scrollView_;
};

}  // namespace cc
