#pragma once

#include "component/ui/layout/ControlFields.h"
#include "engine/text/TextStyle.h"

namespace cc {

/// The part of a text's look that TrueType and bitmap-font labels both have in their records.
template <ControlType Type>
engine::TextStyle readCommonStyle(const ControlFields<Type>& fields) {
    engine::TextStyle style;
    style.fontSize = static_cast<float>(fields.integer("font_size"));
    style.color = fields.colour("colour");
    style.italic = fields.flag("italic");
    style.underline = fields.flag("underline");
    style.strikethrough = fields.flag("strikethrough") && !style.underline;
    style.letterSpacing = fields.decimal("kerning");
    style.lineSpacing = fields.decimal("line_spacing");
    if (fields.flag("has_shadow")) {
        const engine::Vec2 offset(fields.integer("shadow_offset.x"), fields.integer("shadow_offset.y"));
        style.shadow = {fields.colour("shadow"), offset, static_cast<float>(fields.integer("shadow_blur"))};
    }
    return style;
}

}  // namespace cc
