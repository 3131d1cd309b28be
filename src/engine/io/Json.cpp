/*
 * Parses JSON text with rapidjson and reads values out of it without ever failing on a wrong type.
 * `parse` turns text away before, during or after rapidjson's own pass, and reports each case
 * through the same `ParseError`. The `as...` functions convert one value or give the fallback. The
 * `get...` functions look a member up with `get`, which yields a null value for a missing one, and
 * pass it on, so missing and mistyped members end in the same fallback.
 */
#include "engine/io/Json.h"

#include <fmt/core.h>
#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>
#include <limits>
#include <utility>

namespace engine::json {
namespace {

// 2^63, the first double above the range of int64; casting a double that is out of range is
// undefined.
constexpr double kInt64Limit = 0x1p63;

/// Where the text first nests too deeply, if it does.
std::optional<std::size_t> findExcessDepth(std::string_view text) {
    // Counted before parsing because rapidjson's default parser recurses at each level, so deep
    // text could exhaust the stack.
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            // Skips the escaped character, so the quote in "a\"[" does not end the string and its
            // bracket is not counted.
            if (c == '\\') ++i;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::nullopt;
}

// Returns `nullopt_t` so that callers can pass it on as any optional. A null `error` means that
// the caller doesn't want the reason.
std::nullopt_t fail(ParseError* error, rapidjson::ParseErrorCode code, std::size_t offset) {
    if (error) *error = {static_cast<unsigned>(code), offset};
    return std::nullopt;
}

// Refers to the text without copying it, so the text must outlive the value. An empty view may
// hold a null pointer, hence the literal.
Value borrow(std::string_view text) {
    return Value(text.empty() ? "" : text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

}  // namespace

std::string ParseError::describe() const {
    return fmt::format("at byte {}: {}", offset,
                       rapidjson::GetParseError_En(static_cast<rapidjson::ParseErrorCode>(code)));
}

// `error` is written only on failure; after a success it still holds whatever it held before.
std::optional<Document> parse(std::string_view text, ParseError* error) {
    if (text.empty()) return fail(error, rapidjson::kParseErrorDocumentEmpty, 0);
    if (const auto offset = findExcessDepth(text)) return fail(error, rapidjson::kParseErrorTermination, *offset);

    Document document;
    document.Parse(text.data(), text.size());
    if (document.HasParseError()) return fail(error, document.GetParseError(), document.GetErrorOffset());
    // rapidjson takes a NUL for the end of the text, so it has not seen what follows one.
    if (const auto nul = text.find('\0'); nul != std::string_view::npos)
        return fail(error, rapidjson::kParseErrorDocumentRootNotSingular, nul);
    return document;
}

std::optional<Document> parseObject(std::string_view text, ParseError* error) {
    auto document = parse(text, error);
    // Text that did not parse has already had its error set by `parse`; this one is for valid JSON
    // with another root, such as "[1]".
    if (document && !document->IsObject()) return fail(error, rapidjson::kParseErrorValueInvalid, 0);
    return document;
}

std::string toString(const Value& value) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    value.Accept(writer);
    return {buffer.GetString(), buffer.GetSize()};
}

std::string quote(std::string_view text) {
    return toString(borrow(text));
}

int asInt(const Value& value, int fallback) {
    const std::int64_t wide = asInt64(value, fallback);
    // 3000000000 fits int64 but not a 32-bit int, so it gives the fallback rather than a wrapped
    // number.
    return std::in_range<int>(wide) ? static_cast<int>(wide) : fallback;
}

std::int64_t asInt64(const Value& value, std::int64_t fallback) {
    if (value.IsInt64()) return value.GetInt64();
    // Fractions are cut toward zero: 2.9 gives 2 and -2.9 gives -2. NaN fails the comparison, and
    // so gives the fallback too.
    if (value.IsDouble() && std::abs(value.GetDouble()) < kInt64Limit) {
        return static_cast<std::int64_t>(value.GetDouble());
    }
    return fallback;
}

float asFloat(const Value& value, float fallback) {
    const double wide = asDouble(value, fallback);
    // 1e39 is a finite double but beyond the largest float, so it gives the fallback.
    return std::abs(wide) <= std::numeric_limits<float>::max() ? static_cast<float>(wide) : fallback;
}

double asDouble(const Value& value, double fallback) {
    return value.IsNumber() && std::isfinite(value.GetDouble()) ? value.GetDouble() : fallback;
}

bool asBool(const Value& value, bool fallback) {
    return value.IsBool() ? value.GetBool() : fallback;
}

std::string asString(const Value& value, std::string_view fallback) {
    return value.IsString() ? std::string(value.GetString(), value.GetStringLength()) : std::string(fallback);
}

// The span points into the value, and holds only while the value lives and is not changed.
std::span<const Value> elements(const Value& value) {
    if (!value.IsArray() || value.Empty()) return {};
    return {value.Begin(), value.Size()};
}

std::span<const Value::Member> members(const Value& value) {
    // An empty object may have no member storage, so its begin must not be dereferenced below.
    if (!value.IsObject() || value.ObjectEmpty()) return {};
    return {&*value.MemberBegin(), value.MemberCount()};
}

// A linear search in which the first of duplicate names wins. Anything but an object has no
// members here, and gives null.
const Value* find(const Value& object, std::string_view name) {
    for (const auto& member : members(object)) {
        if (std::string_view(member.name.GetString(), member.name.GetStringLength()) == name) return &member.value;
    }
    return nullptr;
}

const Value* findObject(const Value& object, std::string_view name) {
    const Value* member = find(object, name);
    return member && member->IsObject() ? member : nullptr;
}

const Value* findArray(const Value& object, std::string_view name) {
    const Value* member = find(object, name);
    return member && member->IsArray() ? member : nullptr;
}

// True also for a member whose value is null, which `get` can't tell from a missing one.
bool has(const Value& object, std::string_view name) {
    return find(object, name) != nullptr;
}

const Value& get(const Value& object, std::string_view name) {
    // Shared by all misses and never changed, so the returned reference stays valid, and lookups
    // can be chained through missing members.
    static const Value kNull;
    const Value* member = find(object, name);
    return member ? *member : kNull;
}

int getInt(const Value& object, std::string_view name, int fallback) {
    return asInt(get(object, name), fallback);
}

std::int64_t getInt64(const Value& object, std::string_view name, std::int64_t fallback) {
    return asInt64(get(object, name), fallback);
}

float getFloat(const Value& object, std::string_view name, float fallback) {
    return asFloat(get(object, name), fallback);
}

double getDouble(const Value& object, std::string_view name, double fallback) {
    return asDouble(get(object, name), fallback);
}

bool getBool(const Value& object, std::string_view name, bool fallback) {
    return asBool(get(object, name), fallback);
}

std::string getString(const Value& object, std::string_view name, std::string_view fallback) {
    return asString(get(object, name), fallback);
}

std::span<const Value> getElements(const Value& object, std::string_view name) {
    return elements(get(object, name));
}

std::span<const Value::Member> getMembers(const Value& object, std::string_view name) {
    return members(get(object, name));
}

}  // namespace engine::json
