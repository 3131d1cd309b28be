/*
 * Turns an element of a layout source into the list of values that its control type's schema asks
 * for. `read` goes through the schema in order, finds what the source gives for a field, and
 * converts it to a number or a text according to how the field is stored. References to actions,
 * pictures, fonts, sounds and forms are checked on the way. References to other elements are
 * collected in `mentionedElements_`, because the elements they name may not have been read yet.
 */
#include "pack/layouts/FieldReader.h"

#include <fmt/core.h>

#include <algorithm>
#include <pugixml.hpp>

#include "pack/source/Text.h"

namespace pack::layouts {
namespace {

using cc::FieldType;

std::string_view keyOf(const cc::Field& field) {
    // Without a dot, `find` gives `npos` and the whole name is the key.
    return field.name.substr(0, field.name.find('.'));
}

/// Fields such as "offset.x" and "offset.y" share a key, under which stands a list of them, or one value for all.
Value lookUp(const Value& element, std::span<const cc::Field> fields, const cc::Field& field) {
    const std::string_view key = keyOf(field);
    // A field without a key cannot be set from a source, so the caller uses the fallback.
    if (key.empty()) return {};
    const Value given = element[key];
    if (key == field.name || !given.isList()) return given;

    const auto sharesKey = [key](const cc::Field& other) { return keyOf(other) == key; };
    const auto parts = std::ranges::count_if(fields, sharesKey);
    const std::vector<Value> items = given.items();
    if (std::ssize(items) != parts) given.fail(fmt::format("{} takes one value or {}", inQuotes(key), parts));
    // Counts from the first field with this key: if "offset.x" is field 4 and "offset.y" field 5,
    // the latter takes item 1. So fields that share a key must stand next to each other, and
    // `field` must be an element of `fields`, not a copy.
    return items[&field - &*std::ranges::find_if(fields, sharesKey)];
}

std::uint32_t toArgb(Colour colour) {
    // Alpha is widened first, because shifting it by 24 could reach the sign bit of an `int`.
    // Alpha 255, red 255, green 128 and blue 0 give 0xFFFF8000.
    return std::uint32_t{colour.alpha} << 24 | colour.red << 16 | colour.green << 8 | colour.blue;
}

std::size_t positionAmong(const Value& word, std::string_view choices) {
    // Holds the strings that the views in the next line point to.
    const std::vector<std::string> owned = words(choices);
    return word.oneOf(std::vector<std::string_view>(owned.begin(), owned.end()));
}

std::string readMarkup(const Value& given, const Gallery& gallery) {
    pugi::xml_document document;
    // XML needs a single root, and the markup may be bare words or several tags in a row. The
    // wrapper serves the check only; the text is returned without it.
    const auto parsed = document.load_string(("<text>" + given.text() + "</text>").c_str());
    if (!parsed) given.fail(fmt::format("the markup is not well formed: {}", parsed.description()));
    for (const pugi::xpath_node& picture : document.select_nodes("//img/@src | //netImage/@default")) {
        // Wrapped in a `Value` with the place of the markup, so that an unknown picture is
        // reported there.
        gallery.shipped(Value::scalar(picture.attribute().value(), given.where()));
    }
    return given.text();
}

/// Two digits each, because the progress bar ignores a text of fewer than eight characters.
std::string readRectangle(const Value& given) {
    const std::vector<double> sides = given.numbers(4);
    // Sides of 5 give "05|05|05|05", which is 11 characters; unpadded they would make 7.
    return fmt::format("{:02.0f}|{:02.0f}|{:02.0f}|{:02.0f}", sides[0], sides[1], sides[2], sides[3]);
}

}  // namespace

std::vector<FieldValue> FieldReader::read(const Value& element, cc::ControlType type) {
    const auto fields = cc::schemaOf(type).fields;
    std::vector<FieldValue> values;
    for (const cc::Field& field : fields) {
        if (field.type == FieldType::Presence) {
            // Asks only whether the key named by the field's text is there; what stands under it
            // does not matter.
            values.emplace_back(element[field.text] ? 1.0 : 0.0);
            continue;
        }
        const Value given = lookUp(element, fields, field);
        if (cc::storageOf(field.type) == cc::BaseElementType::String) {
            // Each field adds one value even if the source is silent, since the control file
            // matches values to fields by position. A text has no fallback but the empty string.
            values.emplace_back(given ? readText(given, field.type) : "");
        } else {
            values.emplace_back(given ? readNumber(given, field) : field.fallback);
        }
    }
    return values;
}

double FieldReader::readNumber(const Value& given, const cc::Field& field) const {
    switch (field.type) {
        case FieldType::Flag: return given.flag() ? 1 : 0;
        case FieldType::Choice: return static_cast<double>(positionAmong(given, field.text));
        case FieldType::Action: return build_.names.id(NameKind::Action, given);
        // A `double` holds any 32-bit number exactly, so no bit of the colour is lost.
        case FieldType::Colour: return toArgb(given.colour());
        case FieldType::Decimal: return given.number();
        default: return given.integer();
    }
}

std::string FieldReader::readText(const Value& given, FieldType type) {
    switch (type) {
        case FieldType::Markup: return readMarkup(given, build_.gallery);
        case FieldType::Picture: return build_.gallery.shipped(given).name;
        case FieldType::PictureFile: return build_.gallery.file(given).name;
        case FieldType::BitmapFont: return build_.names.checked(NameKind::Font, given);
        case FieldType::Sound: return build_.names.checked(NameKind::Sound, given);
        case FieldType::Particles: return build_.names.checked(NameKind::ParticleGroup, given);
        // This is what keeps the method from being const: the mention is kept with its place, for
        // `FormReader` to check at the end.
        case FieldType::Element: return mentionedElements_.emplace_back(given).text();
        case FieldType::Form: return build_.names.checked(NameKind::Form, given);
        case FieldType::List: return readList(given, FieldType::Text);
        case FieldType::ElementList: return readList(given, FieldType::Element);
        case FieldType::FormList: return readList(given, FieldType::Form);
        case FieldType::Rectangle: return readRectangle(given);
        default: return given.text();
    }
}

std::string FieldReader::readList(const Value& given, FieldType itemType) {
    std::string joined;
    std::string_view separator;
    for (const Value& item : given.items()) {
        // The separator is empty for the first item and "|" from then on.
        joined.append(std::exchange(separator, "|"));
        // Inner lists are flattened: a, then a list of b and c, becomes "a|b|c".
        joined.append(item.isList() ? readList(item, itemType) : readText(item, itemType));
    }
    return joined;
}

}  // namespace pack::layouts
