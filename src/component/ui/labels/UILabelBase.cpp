/*
 * Passes texts and the anchor on to an engine label, which may be absent, in which case the
 * getters return empty values. Numbers go through formatted(), which uses the format string only
 * if takesOneInteger() accepts it.
 */
#include "component/ui/labels/UILabelBase.h"

#include <algorithm>
#include <cstdio>

#include "engine/text/Label.h"

namespace cc {
namespace {

engine::TextAlignment alignmentAt(float anchorX) {
    if (anchorX == 0) return engine::TextAlignment::Left;
    return anchorX == 1 ? engine::TextAlignment::Right : engine::TextAlignment::Center;
}

/// Whether printf may be given this format and one int.
bool takesOneInteger(const std::string& format) {
    int conversions = 0;
    for (auto at = format.find('%'); at != format.npos; at = format.find('%', at + 1)) {
        const auto end = format.find_first_not_of("+- 0123456789", at + 1);
        const bool isPercentSign = end == at + 1 && format[end] == '%';
        // Anything but d or i after the flags and width is refused, so "%s" and "%ld" fail while
        // "%d%%" passes with one conversion.
        if (end == format.npos || (!isPercentSign && format[end] != 'd' && format[end] != 'i')) return false;
        if (!isPercentSign) ++conversions;
        at = end;
    }
    return conversions == 1;
}

}  // namespace

void UILabelBase::setString(const std::string& text) {
    if (label_) label_->setString(text);
}

void UILabelBase::setString(int number) {
    setString(formatted(number));
}

std::string UILabelBase::formatted(int number) const {
    // Other formats would make snprintf read arguments that it isn't given.
    if (!takesOneInteger(format_)) return std::to_string(number);
    // The first call only measures: "%02d" with 5 needs 2 characters, and the second call writes
    // "05". A negative result, which means an error, becomes an empty text.
    std::string text(std::max(std::snprintf(nullptr, 0, format_.c_str(), number), 0), '\0');
    std::snprintf(text.data(), text.size() + 1, format_.c_str(), number);
    return text;
}

std::string UILabelBase::getString() const {
    return label_ ? label_->getString() : "";
}

engine::Size UILabelBase::getInnerLabelContentSize() const {
    return label_ ? label_->getContentSize() : engine::Size{};
}

void UILabelBase::setBaseLabel(engine::Label* label) {
    label_ = label;
    addChild(label);
    // Gives the new label the anchor that the control already has.
    UILabelBase::setAnchorType(getAnchorType());
}

void UILabelBase::setAnchorType(UIAnchorType type) {
    moveOriginTo(type);
    if (!label_) return;
    label_->setAnchorPoint(anchorFraction(type));
    label_->setAlignment(alignmentAt(anchorFraction(type).x));
}

}  // namespace cc
