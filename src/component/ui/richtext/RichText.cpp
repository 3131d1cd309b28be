/*
 * Keeps a list of elements and lays them out as child nodes when needed. Changes to the elements
 * or the layout settings only mark the layout as stale, and formatText, called directly or from
 * visit, rebuilds it once for all of them. RichMarkup supplies elements from markup and RichRows
 * breaks them into rows, which are then placed from the top down. Row count and real size describe
 * the latest layout, so call formatText before reading them after a change.
 */
#include "component/ui/richtext/RichText.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <limits>

#include "component/ui/richtext/RichMarkup.h"
#include "component/ui/richtext/RichRows.h"
#include "engine/input/Listener.h"
#include "engine/net/Browser.h"

namespace cc {
namespace {

constexpr auto kDefaultFace = "Verdana";
constexpr float kDefaultFontSize = 12;
constexpr engine::Rgba kLinkBlue{0, 0, 255};

}  // namespace

RichText::RichText()
    : defaults_{.face = kDefaultFace, .text = {.fontSize = kDefaultFontSize}}, anchor_{.color = kLinkBlue} {
    setAnchorPoint({0, 1});
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

void RichText::setTagDescription(const std::string& tag, TagHandler handler) {
    RichMarkup::instance().setTag(tag, std::move(handler));
}

void RichText::removeTagDescription(const std::string& tag) {
    RichMarkup::instance().setTag(tag, {});
}

void RichText::initWithXML(const std::string& markup) {
    RichMarkup::instance().parse(markup, *this);
}

void RichText::insertElement(RichElement element, int index) {
    // An index out of range is clamped: -3 inserts at the front, and one past the end appends.
    elements_.insert(elements_.begin() + std::clamp(index, 0, getElementCount()), std::move(element));
    layoutIsStale_ = true;
}

void RichText::removeElement(int index) {
    if (index < 0 || index >= getElementCount()) return;
    elements_.erase(elements_.begin() + index);
    layoutIsStale_ = true;
}

void RichText::removeAllElements() {
    elements_.clear();
    layoutIsStale_ = true;
}

void RichText::setVerticalSpace(float space) {
    verticalSpace_ = space;
    layoutIsStale_ = true;
}

void RichText::setWrapMode(WrapMode mode) {
    wrapMode_ = mode;
    layoutIsStale_ = true;
}

void RichText::ignoreContentAdaptWithSize(bool unwrapped) {
    unwrapped_ = unwrapped;
    layoutIsStale_ = true;
}

void RichText::setContentSize(engine::Size size) {
    // Kept apart from the node's own size, which formatText overwrites with that of the content
    // while the text is unwrapped. The wrap width is thus still known when wrapping is turned on
    // again.
    wantedSize_ = size;
    Node::setContentSize(size);
    layoutIsStale_ = true;
}

void RichText::formatText() {
    if (!std::exchange(layoutIsStale_, false)) return;
    removeAllChildren(Cleanup::No);

    // With infinite width everything fits, so only explicit line breaks start a row.
    RichRows rows(unwrapped_ ? std::numeric_limits<float>::infinity() : wantedSize_.width, wrapMode_);
    for (const RichElement& element : elements_) rows.add(element);
    rowCount_ = unwrapped_ ? 1 : static_cast<int>(rows.get().size());
    realSize_ = rows.getSize();
    // The base method is called because the override would replace wantedSize_ and mark the layout
    // stale again.
    Node::setContentSize(unwrapped_ ? realSize_ : wantedSize_);

    float bottom = getContentSize().height;
    for (const RichRows::Row& row : rows.get()) {
        // The space goes above each row, the first included. With height 100, space 4 and rows of
        // 20 and 30, the bottoms are at 76 and 42.
        bottom -= row.size.height + (unwrapped_ ? 0 : verticalSpace_);
        float left = 0;
        for (const auto& [node, url] : row.pieces) {
            const engine::Size size = node->getContentSize();
            node->setAnchorPoint({0, 0});
            node->setPosition({left, bottom + (unwrapped_ ? 0 : (row.size.height - size.height) / 2)});
            addChild(node);
            if (!url.empty()) makeLink(*node, url);
            left += size.width;
        }
    }
}

// Makes one node tappable; a link that wraps has one node, and one listener, per row. Listeners do
// not pile up over layouts, because text and pictures get new nodes each time and custom nodes,
// which are reused, carry no address.
void RichText::makeLink(engine::Node& node, const std::string& url) {
    auto* listener = engine::make<engine::TouchListener>();
    listener->onBegan = [&node](engine::Touch& touch) {
        return node.isShown() && node.containsWorldPoint(touch.location);
    };
    listener->onEnded = [this, &node, url](engine::Touch& touch) {
        // Lifting the finger elsewhere cancels the tap.
        if (node.containsWorldPoint(touch.location)) openUrl(url);
    };
    node.addListener(listener);
}

void RichText::openUrl(const std::string& url) const {
    // A copy is called, so the handler may set another one while it runs.
    if (const auto handler = openUrlHandler_) return handler(url);
    engine::Browser::instance().open(url);
}

void RichText::notifyElementResized() const {
    if (const auto listener = resizeListener_) listener();
}

void RichText::visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) {
    formatText();
    Node::visit(renderer, parentToWorld);
}

engine::Color RichText::color3BWithString(const std::string& text) {
    constexpr std::size_t kLength = std::string_view("#rrggbb").size();
    if (text.size() != kLength || text.front() != '#') return engine::kWhite;
    std::uint32_t rgb = 0;
    const char* end = text.data() + kLength;
    // Parsing must reach the end of the string, so all six digits have to be hexadecimal:
    // "#12345g" stops at the g and gives white.
    return std::from_chars(text.data() + 1, end, rgb, 16).ptr == end ? engine::Color::fromRgb(rgb) : engine::kWhite;
}

std::string RichText::stringWithColor3B(engine::Color color) {
    return fmt::format("#{:02x}{:02x}{:02x}", color.r, color.g, color.b);
}

// Gives nine characters, "#rrggbbaa", which color3BWithString does not accept and turns into
// white.
std::string RichText::stringWithColor4B(engine::Rgba color) {
    return fmt::format("{}{:02x}", stringWithColor3B(color.color()), color.a);
}

}  // namespace cc
