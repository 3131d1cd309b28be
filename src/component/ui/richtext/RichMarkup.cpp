/*
 * Turns markup into elements and appends them to a RichText. pugixml builds a tree, and
 * parseChildren walks it depth first, giving each tag its own copy of the enclosing style. The
 * handler found in the tag table may change that copy before the children are read, so text takes
 * the style that holds where it stands and nothing has to be undone when a tag closes. A handler
 * may also return an element, as those for pictures and line breaks do.
 */
#include "component/ui/richtext/RichMarkup.h"

#include <pugixml.hpp>

#include "component/Tools.h"

namespace cc {
namespace {

using Attributes = RichText::Attributes;

// The two factors cancel out: size 12 becomes 9.6 in small, and big inside that brings it back to
// 12. Nested tags multiply, so small within small gives 7.68.
constexpr float kSmall = 0.8f;
constexpr float kBig = 1.25f;
constexpr engine::Rgba kWhite = engine::Rgba::from(engine::kWhite);
// Every level of tags costs a recursive call, so this bounds the stack that deep markup can take.
// Text inside 64 tags is still read; a 65th tag has its handler run, but its contents are dropped.
constexpr int kMaxNesting = 64;

// Adapts a function that only changes the style to the handler signature. The empty optional it
// returns tells parseChildren that there is no element to append.
template <class Change>
RichText::TagHandler styleTag(Change change) {
    return [change](const Attributes& attributes, RichStyle& style, RichText&) {
        change(attributes, style);
        return std::optional<RichElement>();
    };
}

RichText::TagHandler switchTag(bool engine::TextStyle::*flag) {
    return styleTag([flag](const Attributes&, RichStyle& style) { style.text.*flag = true; });
}

RichText::TagHandler scaleTag(float factor) {
    return styleTag([factor](const Attributes&, RichStyle& style) { style.text.fontSize *= factor; });
}

void font(const Attributes& attributes, RichStyle& style) {
    style.face = textAttribute(attributes, "face", style.face);
    style.text.fontSize = numberAttribute(attributes, "size", style.text.fontSize);
    style.text.color = colorAttribute(attributes, style.text.color);
}

// A size that is absent, zero or negative leaves the text without an outline, even inside another
// outline tag, because the inherited one is reset first.
void outline(const Attributes& attributes, RichStyle& style) {
    const float width = numberAttribute(attributes, "size", -1);
    style.text.outline.reset();
    if (width > 0) style.text.outline = {colorAttribute(attributes, kWhite), width};
}

void shadow(const Attributes& attributes, RichStyle& style) {
    // Absent attributes fall back to the engine's default shadow, not to the shadow of an
    // enclosing tag.
    const engine::TextShadow usual;
    style.text.shadow = {colorAttribute(attributes, usual.color),
                         {numberAttribute(attributes, "offsetWidth", usual.offset.x),
                          numberAttribute(attributes, "offsetHeight", usual.offset.y)},
                         numberAttribute(attributes, "blurRadius", usual.blur)};
}

void glow(const Attributes& attributes, RichStyle& style) {
    style.text.glow = colorAttribute(attributes, kWhite);
}

std::optional<RichElement> link(const Attributes& attributes, RichStyle& style, RichText& target) {
    const engine::TextStyle& anchor = target.getAnchorTextStyle();
    engine::TextStyle& text = style.text;
    style.url = textAttribute(attributes, "href");
    text.color = anchor.color;
    // Flags are or-ed, so the anchor style can switch an effect on but never take away one that
    // the surrounding text has. Face and size stay as they were, and a font tag inside the link
    // can still change the colour.
    text.bold |= anchor.bold;
    text.italic |= anchor.italic;
    text.underline |= anchor.underline;
    text.strikethrough |= anchor.strikethrough;
    if (anchor.outline) text.outline = anchor.outline;
    if (anchor.shadow) text.shadow = anchor.shadow;
    if (anchor.glow) text.glow = anchor.glow;
    return std::nullopt;
}

std::optional<RichElement> image(const Attributes& attributes, RichStyle& style, RichText&) {
    const auto side = [&](const char* name) {
        return attributes.contains(name) ? Tools::toInt(attributes.at(name)) : RichElementImage::kNaturalSize;
    };
    // The address comes from the style, so a picture inside a link can be tapped like its text.
    return RichElementImage{textAttribute(attributes, "src"), side("width"), side("height"), style.url};
}

std::optional<RichElement> lineBreak(const Attributes&, RichStyle&, RichText&) {
    return RichElementNewLine{};
}

}  // namespace

RichMarkup::RichMarkup()
    : tags_{{"font", styleTag(font)},
            {"b", switchTag(&engine::TextStyle::bold)},
            {"i", switchTag(&engine::TextStyle::italic)},
            {"u", switchTag(&engine::TextStyle::underline)},
            {"del", switchTag(&engine::TextStyle::strikethrough)},
            {"small", scaleTag(kSmall)},
            {"big", scaleTag(kBig)},
            {"outline", styleTag(outline)},
            {"shadow", styleTag(shadow)},
            {"glow", styleTag(glow)},
            {"a", link},
            {"img", image},
            {"br", lineBreak}} {}

void RichMarkup::parse(const std::string& markup, RichText& target) const {
    // A document that fails to parse keeps what came before the mistake.
    pugi::xml_document document;
    // The wrapping element gives bare text a parent, as XML has no text at the top level.
    // parse_ws_pcdata keeps text that is only white space, without which the gap between two
    // adjacent tags would vanish.
    document.load_string(("<text>" + markup + "</text>").c_str(), pugi::parse_default | pugi::parse_ws_pcdata);
    parseChildren(document.first_child(), target.getDefaultStyle(), target, 0);
}

void RichMarkup::parseChildren(const pugi::xml_node& parent, const RichStyle& style, RichText& target,
                               int depth) const {
    if (depth > kMaxNesting) return;
    for (const pugi::xml_node& node : parent.children()) {
        if (node.type() != pugi::node_element) {
            target.pushBackElement(RichElementText{node.value(), style});
            continue;
        }
        RichStyle inner = style;
        // A tag that is unknown, or whose handler is empty, leaves the style alone, and its
        // contents are still read below.
        if (const auto tag = tags_.find(node.name()); tag != tags_.end() && tag->second) {
            Attributes attributes;
            for (const pugi::xml_attribute& each : node.attributes()) attributes[each.name()] = each.value();
            // The element goes in before the children are parsed, so it stands ahead of whatever
            // its tag encloses.
            if (auto element = tag->second(attributes, inner, target)) target.pushBackElement(std::move(*element));
        }
        parseChildren(node, inner, target, depth + 1);
    }
}

std::string textAttribute(const Attributes& attributes, const std::string& name, std::string absent) {
    const auto found = attributes.find(name);
    return found == attributes.end() ? absent : found->second;
}

float numberAttribute(const Attributes& attributes, const std::string& name, float absent) {
    return attributes.contains(name) ? Tools::toFloat(attributes.at(name)) : absent;
}

engine::Rgba colorAttribute(const Attributes& attributes, engine::Rgba absent) {
    // A colour that is present but malformed gives white, not the fallback: color="red" makes text
    // white.
    return attributes.contains("color") ? engine::Rgba::from(RichText::color3BWithString(attributes.at("color")))
                                        : absent;
}

}  // namespace cc
