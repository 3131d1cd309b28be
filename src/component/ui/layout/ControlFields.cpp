/*
 * Turns a field's position in a record into its value. The record holds an index at that position,
 * and UIManager resolves it in the pool for the value's type. Where the record has no such
 * position, numbers take the schema's fallback and texts are empty.
 */
#include "component/ui/layout/ControlFields.h"

#include "component/Tools.h"
#include "component/ui/UIManager.h"

namespace cc {
namespace {

constexpr std::string_view kNoName = "empty";
constexpr auto kBlanks = " \t\r\n";

bool holds(const UISourceControlData& data, int position) {
    return position >= 0 && position < std::ssize(data.values);
}

}  // namespace

// The same name sits at different positions: "enter" is at 1 for a button and at 3 for a video. A
// type outside the table gives position -1, and so the fallback.
int commonField(const UISourceControlData& data, const Field& field) {
    const bool isKnownType = data.controlType >= 0 && data.controlType < std::ssize(kControlSchemas);
    return detail::readInt(data, isKnownType ? kControlSchemas[data.controlType].find(field.name) : -1, field);
}

int detail::readInt(const UISourceControlData& data, int position, const Field& field) {
    if (!holds(data, position)) return static_cast<int>(field.fallback);
    return UIManager::instance().getControlIntDataByFindIndex(data.values[position]);
}

std::uint32_t detail::readColour(const UISourceControlData& data, int position, const Field& field) {
    if (!holds(data, position)) return static_cast<std::uint32_t>(field.fallback);
    return UIManager::instance().getControlUIntDataByFindIndex(data.values[position]);
}

float detail::readFloat(const UISourceControlData& data, int position, const Field& field) {
    if (!holds(data, position)) return static_cast<float>(field.fallback);
    return UIManager::instance().getControlFloatDataByFindIndex(data.values[position]);
}

std::string detail::readString(const UISourceControlData& data, int position) {
    return holds(data, position) ? UIManager::instance().getControlStringDataByFindIndex(data.values[position]) : "";
}

std::string detail::readName(const UISourceControlData& data, int position) {
    std::string name = readString(data, position);
    name.erase(0, name.find_first_not_of(kBlanks));
    // For a text of blanks only, the line above has already erased everything. The search then
    // returns npos, npos + 1 wraps to 0, and erasing from 0 is valid on an empty string.
    name.erase(name.find_last_not_of(kBlanks) + 1);
    return name == kNoName ? "" : name;
}

std::vector<std::string> detail::readList(const UISourceControlData& data, int position) {
    const std::string items = readName(data, position);
    return items.empty() ? std::vector<std::string>() : Tools::split(items, "|");
}

}  // namespace cc
