#pragma once

#include <rapidjson/document.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

/// Reading JSON that nobody vouches for. rapidjson asserts when a value is not of the type asked for; these helpers
/// check first, so a missing or mistyped member is only ever a fallback. Include this from source files only.
namespace engine::json {

using Value = rapidjson::Value;
using Document = rapidjson::Document;

/// Deeper text is refused, so that neither parsing a document nor walking it can overflow the stack.
constexpr int kMaxDepth = 100;

struct ParseError {
    unsigned code = 0;  ///< A rapidjson::ParseErrorCode.
    std::size_t offset = 0;

    std::string describe() const;
};

/// Nothing if the text is not one JSON value. A leading byte order mark is skipped; a NUL anywhere is malformed.
std::optional<Document> parse(std::string_view text, ParseError* error = nullptr);
/// Nothing if the text is not one JSON object.
std::optional<Document> parseObject(std::string_view text, ParseError* error = nullptr);

/// Compact text, with no white space.
std::string toString(const Value& value);
/// The text as a JSON string: escaped, and in quotation marks.
std::string quote(std::string_view text);

// A value as a given type. Any number reads as any kind of number: fractions are cut off, and a number that does not
// fit gives the fallback, as a value of another type does.
int asInt(const Value& value, int fallback = 0);
std::int64_t asInt64(const Value& value, std::int64_t fallback = 0);
float asFloat(const Value& value, float fallback = 0);
double asDouble(const Value& value, double fallback = 0);
bool asBool(const Value& value, bool fallback = false);
std::string asString(const Value& value, std::string_view fallback = {});
/// The elements of an array; none for any other value.
std::span<const Value> elements(const Value& value);
/// The members (`name` and `value`) of an object in file order; none for any other value.
std::span<const Value::Member> members(const Value& value);

/// A member of any type; null if there is none, or if `object` is not an object.
const Value* find(const Value& object, std::string_view name);
const Value* findObject(const Value& object, std::string_view name);
const Value* findArray(const Value& object, std::string_view name);
bool has(const Value& object, std::string_view name);
/// As `find`, but an absent member is a JSON null, so that look-ups can be chained.
const Value& get(const Value& object, std::string_view name);

// A member as a given type, by the rules above.
int getInt(const Value& object, std::string_view name, int fallback = 0);
std::int64_t getInt64(const Value& object, std::string_view name, std::int64_t fallback = 0);
float getFloat(const Value& object, std::string_view name, float fallback = 0);
double getDouble(const Value& object, std::string_view name, double fallback = 0);
bool getBool(const Value& object, std::string_view name, bool fallback = false);
std::string getString(const Value& object, std::string_view name, std::string_view fallback = {});
std::span<const Value> getElements(const Value& object, std::string_view name);
std::span<const Value::Member> getMembers(const Value& object, std::string_view name);

}  // namespace engine::json
