/*
 * Shows marked-up text inside a control by way of a RichText child, optionally within a scroll
 * view. Each string takes the same path: show translates it, replaces the elements, lays them out
 * at once and then has placeText position the result by its measured size. The tags for animations
 * and web pictures wrap their node in a holder of fixed size, which the layout treats as one
 * piece. When a picture arrives whose size was left open, the RichText's resize listener runs show
 * again, so the rows are rebuilt around it.
 */
#include "component/ui/richtext/UIRichTextSimple.h"

#include "component/Tools.h"
#include "component/animation/AniPlayer.h"
#include "component/ui/labels/MultiLanguageManager.h"
#include "component/ui/layout/ControlFields.h"
#include "component/ui/richtext/RichMarkup.h"
#include "component/web/ServerFunction.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/widgets/ScrollView.h"

namespace cc {
namespace {

// One client shared by all web pictures.
struct WebImages : engine::Service<WebImages> {
    ServerFunction client;
};

// The layout sets the anchor of the node it places to the bottom left corner. The holder takes
// that change, so the node inside keeps its own anchor and its place in the middle.
RichElement centredIn(engine::Size size, engine::Node* node) {
    engine::Node* holder = engine::Node::create();
    holder->setContentSize(size);
    holder->setCascadeOpacityEnabled(true);
    node->setPosition(size.centre());
    holder->addChild(node);
    return RichElementCustomNode{holder};
}

std::optional<RichElement> animationTag(const RichText::Attributes& attributes, RichStyle&, RichText&) {
    const std::string name = textAttribute(attributes, "name");
    const int action = Tools::toInt(textAttribute(attributes, "action", "-1"));
    // Without a name or a valid action no player is created, and the tag gives a line break
    // instead. An absent action counts as -1 and ends the same way.
    AniPlayer* player = name.empty() || action < 0 ? nullptr : AniPlayer::create(name, {.actionId = action});
    if (!player) return RichElementNewLine{};

    const engine::Vec2 scale{numberAttribute(attributes, "scaleX", 1), numberAttribute(attributes, "scaleY", 1)};
    // Read before the player is scaled, so that the scale enters the holder's size just once: a
    // box of 80 by 60 with scaleX 0.5 takes up 40 by 60.
    const engine::Rect box = player->getCollisionBox();
    player->setColor(colorAttribute(attributes, {}).color());
    player->setScaleXY(scale);
    return centredIn({box.width * scale.x, box.height * scale.y}, player);
}

/// A side that is negative is left as the picture has it.
void resize(engine::Sprite& sprite, engine::Size wanted) {
    const engine::Size natural = sprite.getContentSize();
    sprite.setContentSize(
        {wanted.width < 0 ? natural.width : wanted.width, wanted.height < 0 ? natural.height : wanted.height});
}

std::optional<RichElement> webImageTag(const RichText::Attributes& attributes, RichStyle&, RichText& target) {
    const std::string url = textAttribute(attributes, "url");
    if (url.empty()) return RichElementNewLine{};
    const engine::Size wanted{numberAttribute(attributes, "width", -1), numberAttribute(attributes, "height", -1)};

    engine::Sprite* sprite = engine::Sprite::create();
    if (engine::Texture* cached = engine::TextureCache::instance().getTextureForKey(url)) {
        sprite->setTexture(cached);
    } else {
        if (const std::string standIn = textAttribute(attributes, "default"); !standIn.empty())
            sprite->setPicture(standIn);
        // The sprite is held by a counted reference, so it outlives a layout that has dropped it
        // while the download runs. The target is held by plain reference, which is why the
        // callback goes through its liveness guard.
        const auto onLoaded = [&target, sprite = engine::RefPtr(sprite), wanted](engine::Texture* texture) {
            if (!texture) return;
            sprite->setTexture(texture);
            resize(*sprite, wanted);
            // With both sides given, the holder already has the final size and the rows can stay.
            // Otherwise it was sized by what stood there before the download, and the text must be
            // laid out again.
            if (wanted.width < 0 || wanted.height < 0) target.notifyElementResized();
        };
        WebImages::instance().client.cacheImage(url, target.liveness().guard(onLoaded));
    }
    resize(*sprite, wanted);
    return centredIn(sprite->getContentSize(), sprite);
}

}  // namespace

UIRichTextSimple::UIRichTextSimple(const std::string& formName, const std::string& elementName,
                                   const UISourceControlData& data) {
    // The order matters: the layout gives the control its size before createRichText copies it,
    // the font settings must precede setString because parsing copies the default style into the
    // elements, and the scroll view must exist by then for placeText to use it.
    const ControlFields<ControlType::RichText> fields(data);
    initFromLayout(formName, elementName, data);

    createRichText(fields.flag("unwrapped"), fields.decimal("line_spacing"));
    richText_->setFontFace(fields.name("font"));
    richText_->setFontSize(fields.decimal("font_size"));
    richText_->setFontColor(RichText::stringWithColor3B(fields.colour("colour").color()));
    if (fields.flag("scrollable")) makeScrollable(fields.flag("unwrapped"));
    UIRichTextSimple::setString(fields.text("text"));
}

UIRichTextSimple::UIRichTextSimple(const std::string& text, const engine::Rect& rect, bool unwrapped,
                                   float verticalSpace) {
    placeAt(rect);
    createRichText(unwrapped, verticalSpace);
    UIRichTextSimple::setString(text);
}

// Runs for each control that is created. The tag table is shared, so this replaces any other
// handler set for these two names.
void UIRichTextSimple::addAniPlayerTagDescription() {
    RichText::setTagDescription("aniplayer", animationTag);
    RichText::setTagDescription("netImage", webImageTag);
}

void UIRichTextSimple::createRichText(bool unwrapped, float verticalSpace) {
    addAniPlayerTagDescription();
    verticalSpace_ = verticalSpace;
    richText_ = RichText::create();
    richText_->setContentSize(getContentSize());
    richText_->setVerticalSpace(verticalSpace);
    richText_->ignoreContentAdaptWithSize(unwrapped);
    // Parses the string again rather than moving nodes, so that the tag handlers run anew and size
    // their holders afresh.
    richText_->setResizeListener(liveness().guard([this] { show(text_); }));
    addChild(richText_);
}

void UIRichTextSimple::makeScrollable(bool sideways) {
    using Direction = engine::ScrollView::Direction;
    // Unwrapped text grows in width and wrapped text in height, so the direction follows from
    // that.
    scrollView_ =
        engine::make<engine::ScrollView>(getContentSize(), sideways ? Direction::Horizontal : Direction::Vertical);
    scrollView_->setBounceEnabled(true);
    scrollView_->setScrollBarEnabled(true);
    scrollView_->getInnerContainer()->addChild(richText_);
    addChild(scrollView_);
}

void UIRichTextSimple::setString(const std::string& text) {
    text_ = text;
    show(text_);
}

void UIRichTextSimple::setString(const std::string& text, bool translate) {
    if (!translate) text_ = text;
    show(text);
}

void UIRichTextSimple::show(const std::string& text) {
    // Parsing appends, so the former elements have to go first.
    richText_->removeAllElements();
    richText_->initWithXML(MultiLanguageManager::instance().getString(text));
    // Not left to the next drawing, because placeText needs the new size now.
    richText_->formatText();
    placeText();
}

void UIRichTextSimple::placeText() {
    const engine::Rect rect = getTouchRect();
    const engine::Size text = getRealSize();
    if (scrollView_) {
        scrollView_->setPosition(rect.origin());
        scrollView_->setInnerContainerSize(text);
        // The text hangs from its top left corner, so it goes to the top of the container. The
        // height is read back from the scroll view, which may not have taken the text's height as
        // it is.
        richText_->setPosition({0, scrollView_->getInnerContainerSize().height});
    } else if (getAnchorType() == UIAnchorType::TopLeft) {
        richText_->setPosition({rect.x, rect.top()});
    } else {
        // Moves the top left corner half the text's size left and up from the centre: for a centre
        // of (200, 100) and text of 120 by 40 it lands at (140, 120).
        richText_->setPosition(rect.centre() + engine::Vec2(-text.width, text.height) / 2.f);
    }
}

void UIRichTextSimple::setAnchorType(UIAnchorType type) {
    moveOriginTo(type);
    // Has to follow the change of anchor, which placeText reads to choose the position.
    placeText();
}

int UIRichTextSimple::getRenderElementsRowCount() const {
    return richText_->getRowCount();
}

// RichText leaves the row spacing out of its size, so it is added here once per row: wrapped rows
// of 20 and 30 with a spacing of 4 make 58.
engine::Size UIRichTextSimple::getRealSize() const {
    const engine::Size size = richText_->getRealSize();
    return {size.width, size.height + verticalSpace_ * static_cast<float>(richText_->getRowCount())};
}

}  // namespace cc
