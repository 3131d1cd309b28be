#pragma once

/// Text in several styles, with pictures and other nodes between the words, wrapped at the content width.
///
///     Match <b>three</b> <img src="ui/leaf.png" width="40" height="40"/> or <font color="#ff0000">more</font>!
///
/// The tags are listed in RichMarkup.h. Rows hang from the node's top left corner, which is also its anchor.

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "component/CreateT.h"
#include "component/ui/richtext/RichElement.h"

namespace cc {

class RichText : public CreateSimpleT<RichText, engine::Node> {
public:
    enum class WrapMode { PerWord = 0, PerCharacter = 1 };

    using Attributes = std::map<std::string, std::string>;
    /// Is called as its tag opens. It may change the style of the enclosed text, and may give an element to append.
    using TagHandler = std::function<std::optional<RichElement>(const Attributes&, RichStyle&, RichText&)>;
    using OpenUrlHandler = std::function<void(const std::string& url)>;

    RichText();

    /// Tags are shared by all rich text. A handler replaces the tag's earlier one, a built-in one too.
    static void setTagDescription(const std::string& tag, TagHandler handler);
    static void removeTagDescription(const std::string& tag);

    /// Appends the elements of a marked-up text, as far as it is well formed.
    void initWithXML(const std::string& markup);
    void pushBackElement(RichElement element) { insertElement(std::move(element), getElementCount()); }
    void insertElement(RichElement element, int index);
    void removeElement(int index);
    void removeAllElements();
    int getElementCount() const { return static_cast<int>(elements_.size()); }

    // The style of markup that is parsed from now on.

    void setFontFace(std::string face) { defaults_.face = std::move(face); }
    void setFontSize(float size) { defaults_.text.fontSize = size; }
    /// "#rrggbb".
    void setFontColor(const std::string& color) { defaults_.text.color = engine::Rgba::from(color3BWithString(color)); }
    const RichStyle& getDefaultStyle() const { return defaults_; }

    // Links take their colour from this style, and whatever else it switches on.

    void setAnchorFontColor(const std::string& color) { anchor_.color = engine::Rgba::from(color3BWithString(color)); }
    void setAnchorTextBold(bool bold) { anchor_.bold = bold; }
    void setAnchorTextItalic(bool italic) { anchor_.italic = italic; }
    void setAnchorTextDel(bool struck) { anchor_.strikethrough = struck; }
    void setAnchorTextUnderline(bool underlined) { anchor_.underline = underlined; }
    void setAnchorTextOutline(std::optional<engine::TextOutline> outline) { anchor_.outline = outline; }
    void setAnchorTextShadow(std::optional<engine::TextShadow> shadow) { anchor_.shadow = shadow; }
    void setAnchorTextGlow(std::optional<engine::Rgba> glow) { anchor_.glow = glow; }
    const engine::TextStyle& getAnchorTextStyle() const { return anchor_; }

    void setOpenUrlHandler(OpenUrlHandler handler) { openUrlHandler_ = std::move(handler); }
    /// Through the handler, or else in the player's browser.
    void openUrl(const std::string& url) const;

    // Layout.

    void setVerticalSpace(float space);
    void setWrapMode(WrapMode mode);
    /// While set, nothing wraps and the node takes the size of its content.
    void ignoreContentAdaptWithSize(bool unwrapped);
    void setContentSize(engine::Size size) override;

    /// Lays the rows out, if anything has changed. Drawing does so too.
    void formatText();
    /// Unwrapped text counts as one row.
    int getRowCount() const { return rowCount_; }
    /// The widest row by all the rows, without the space between them.
    engine::Size getRealSize() const { return realSize_; }

    /// For a custom node whose size turns out to be another, such as a picture that has been downloaded.
    void setResizeListener(std::function<void()> listener) { resizeListener_ = std::move(listener); }
    void notifyElementResized() const;

    /// White for anything but "#rrggbb".
    static engine::Color color3BWithString(const std::string& text);
    static std::string stringWithColor3B(engine::Color color);
    static std::string stringWithColor4B(engine::Rgba color);

    void visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) override;

private:
    void makeLink(engine::Node& node, const std::string& url);

    std::vector<RichElement> elements_;
    RichStyle defaults_;
    engine::TextStyle anchor_;
    OpenUrlHandler openUrlHandler_;
    std::function<void()> resizeListener_;

    float verticalSpace_ = 0;
    WrapMode wrapMode_ = WrapMode::PerWord;
    bool unwrapped_ = false;
    engine::Size wantedSize_;
    bool layoutIsStale_ = true;
    int rowCount_ = 0;
    engine::Size realSize_;
};

}  // namespace cc
