/*
 * Builds a TrueType label from its layout record. The constructor lets the base class take the
 * common layout values, hands it an engine label from the static factory, then sets a wrap width
 * if the record asks for one. The factory tests for localisation again from the record, so it
 * works without an instance, while setString relies on the flag stored at construction.
 */
#include "component/ui/labels/UILabelTTF.h"

#include <algorithm>

#include "component/Tools.h"
#include "component/ui/labels/LabelStyle.h"
#include "component/ui/labels/MultiLanguageManager.h"
#include "engine/text/Label.h"

namespace cc {
namespace {

using Fields = ControlFields<ControlType::LabelTTF>;

constexpr float kFallbackFontSize = 12;

const MultiLanguageManager& languages() {
    return MultiLanguageManager::instance();
}

// With "not_localised_in" holding "de|fr" and "fr" as the current tag, the count is 1, so the text
// stays as given although the flag is on.
bool isLocalised(const Fields& fields) {
    return fields.flag("localised") &&
           std::ranges::count(fields.list("not_localised_in"), languages().getCurrentLanguageTag()) == 0;
}

engine::TextStyle readStyle(const Fields& fields) {
    engine::TextStyle style = readCommonStyle(fields);
    style.bold = fields.flag("bold");
    if (fields.flag("has_glow")) style.glow = fields.colour("glow");
    if (fields.flag("has_outline")) {
        style.outline = {fields.colour("outline"), static_cast<float>(fields.integer("outline_width"))};
    }

    const std::vector<std::string> tagsAndSizes = fields.list("font_size_in");
    // The list alternates tag and size: for "en|20|fr|18" and the tag "fr", i = 2 matches and the
    // size is 18. An odd item at the end is ignored, and a later match overrides an earlier one.
    for (std::size_t i = 0; i + 1 < tagsAndSizes.size(); i += 2) {
        if (tagsAndSizes[i] != languages().getCurrentLanguageTag()) continue;
        style.fontSize = static_cast<float>(Tools::toInt(tagsAndSizes[i + 1]));
    }
    if (style.fontSize <= 0) style.fontSize = kFallbackFontSize;
    return style;
}

}  // namespace

UILabelTTF::UILabelTTF(const std::string& formName, const std::string& elementName, const UISourceControlData& data)
    : localised_(isLocalised(Fields(data))) {
    initFromLayout(formName, elementName, data);
    setBaseLabel(CreateLabelTTFWithUISourceControlData(data));
    // Must follow setBaseLabel, since it changes the label set there.
    if (Fields(data).flag("wrap")) getBaseLabel()->setMaxLineWidth(getContentSize().width);
}

engine::Label* UILabelTTF::CreateLabelTTFWithUISourceControlData(const UISourceControlData& data) {
    const Fields fields(data);
    const std::string text = fields.text("text");
    const std::string font = fields.name("font");
    if (!isLocalised(fields)) return engine::Label::create(text, font, readStyle(fields));
    return engine::Label::create(languages().getString(text), languages().getCurrentLanguageFontPath(font),
                                 readStyle(fields));
}

void UILabelTTF::setString(const std::string& text) {
    UILabelBase::setString(localised_ ? languages().getString(text) : text);
}

void UILabelTTF::setOutlineColor(engine::Color color) {
    engine::TextStyle style = getBaseLabel()->getStyle();
    // Fills an empty optional first, so that the next line has an outline to write to.
    style.outline = style.outline.value_or(engine::TextOutline{});
    style.outline->color = engine::Rgba::from(color);
    getBaseLabel()->setStyle(style);
}

}  // namespace cc
