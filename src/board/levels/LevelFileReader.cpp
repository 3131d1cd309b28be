/*
 * Turns level JSON into `LevelGameData`, one entry at a time. `addEntry` finds the id and the
 * settings; `readLevel` has `Reader` fill the fields and then `checkLevel` judge them, and the
 * level goes to `levels` or its first fault to `rejections`. `Reader` works by overload: records
 * go through `level_keys::forEachKey` and `readKey`, lists through their elements, down to plain
 * values. A bad value deep inside is reported under the level's own key that contains it.
 */
#include <fmt/core.h>
#include <rapidjson/document.h>

#include <cmath>
#include <limits>

#include "board/levels/LevelCheck.h"
#include "board/levels/LevelFile.h"
#include "board/levels/LevelKeys.h"

namespace {

using Json = rapidjson::Value;

// `object` must be a JSON object, as `FindMember` asserts on other types; callers test `IsObject`
// first.
const Json* member(const Json& object, const char* key) {
    const auto found = object.FindMember(key);
    return found == object.MemberEnd() ? nullptr : &found->value;
}

/// Reads JSON values into the level's types. Every `read` returns whether the value had the right form.
struct Reader {
    static bool read(const Json& json, int& value) {
        // `IsInt` is false for 5.0 and for numbers beyond 32 bits, so both count as malformed.
        if (json.IsInt()) value = json.GetInt();
        return json.IsInt();
    }

    static bool read(const Json& json, float& value) {
        // The range is tested while the value is still a double, because casting one too large for
        // a float is undefined.
        if (!json.IsNumber() || std::abs(json.GetDouble()) > std::numeric_limits<float>::max()) return false;
        value = static_cast<float>(json.GetDouble());
        return true;
    }

    static bool read(const Json& json, bool& value) {
        // Nothing is malformed here: whatever is not a JSON `true`, such as 1 or "true", reads as
        // false.
        value = json.IsTrue();
        return true;
    }

    static bool read(const Json& json, std::string& value) {
        if (json.IsString()) value.assign(json.GetString(), json.GetStringLength());
        return json.IsString();
    }

    static bool read(const Json& json, IntCoord& cell) {
        // [3, 5] is column 3, row 5. The size is tested before the elements are touched.
        return json.IsArray() && json.Size() == 2 && read(json[0], cell.col) && read(json[1], cell.row);
    }

    static bool read(const Json& json, CellPair& pair) {
        return json.IsArray() && json.Size() == 2 && read(json[0], pair.entrance) && read(json[1], pair.exit);
    }

    /// "loop" may be any number, and is cut to a whole one.
    static bool read(const Json& json, CannonRule::FixedList& list) {
        constexpr float kLargestLoop = 1e9f;
        float loop = 0;
        if (!json.IsObject() || !readKey(json, "kList", list.kList) || !readKey(json, "loop", loop)) return false;
        // The limit keeps the cast below within the range of int. A loop of 2.9 becomes 2.
        if (std::abs(loop) > kLargestLoop) return false;
        list.loop = static_cast<int>(loop);
        return true;
    }

    static bool read(const Json& json, std::map<int, CannonRule>& rules) {
        if (!json.IsObject()) return false;
        for (int index = 0; index < level_keys::kProducerIndexCount; ++index) {
            // Only the keys "0" to "9" are looked up, and other keys are ignored. A rule is
            // created only for an index that is present.
            const Json* rule = member(json, std::to_string(index).c_str());
            if (rule && !read(*rule, rules[index])) return false;
        }
        return true;
    }

    template <typename T>
    static bool read(const Json& json, std::vector<T>& list) {
        if (!json.IsArray()) return false;
        for (const Json& element : json.GetArray()) {
            // The element is added first and filled in place, so a failure leaves a partly filled
            // list; `addEntry` then drops the whole level.
            if (!read(element, list.emplace_back())) return false;
        }
        return true;
    }

    template <typename Record>
    static bool read(const Json& json, Record& record) {
        return json.IsObject() && !firstBadKey(json, record);
    }

    template <typename T>
    static bool readKey(const Json& object, const char* key, T& field) {
        const Json* value = member(object, key);
        // An absent key leaves the field at its default, unless it is the required one. The
        // comparison is by text, since `kRequired` is a `string_view`.
        return value ? read(*value, field) : key != level_keys::kRequired;
    }

    /// A key that should hold a list and holds something else counts as missing.
    template <typename T>
    static bool readKey(const Json& object, const char* key, std::vector<T>& list) {
        const Json* value = member(object, key);
        // The elements of a real list are still checked: 7 under "portals" gives no portals, but
        // [7] rejects the level.
        return !value || !value->IsArray() || read(*value, list);
    }

    template <typename Record>
    static const char* firstBadKey(const Json& object, Record& record) {
        const char* bad = nullptr;
        level_keys::forEachKey(record, [&](const char* key, auto& field) {
            // `forEachKey` cannot be stopped early, so once a key is bad the remaining visits do
            // nothing.
            if (!bad && !readKey(object, key, field)) bad = key;
        });
        return bad;
    }
};

std::optional<LevelFault> readLevel(const Json& json, LevelGameData& data) {
    if (!json.IsObject()) return LevelFault{level_keys::kGameData, "not an object"};
    if (const char* key = Reader::firstBadKey(json, data)) return LevelFault{key, "malformed value"};
    // Runs only after every key was read, so the check never sees half-read settings.
    const auto faults = checkLevel(data);
    if (faults.empty()) return std::nullopt;
    return faults.front();
}

void addEntry(const Json& entry, LevelFile::Contents& contents) {
    if (!entry.IsObject()) return contents.rejections.push_back("level rejected: the entry is not an object");
    const Json* id = member(entry, level_keys::kLevelId);
    const Json* json = member(entry, level_keys::kGameData);
    if (!id || !json) return;
    if (!id->IsInt()) return contents.rejections.push_back("level rejected: \"totalLevel\": not an integer");

    LevelGameData data;
    if (const auto fault = readLevel(*json, data)) {
        contents.rejections.push_back(
            fmt::format("level {} rejected: \"{}\": {}", id->GetInt(), fault->key, fault->text));
    } else {
        contents.levels.emplace_back(id->GetInt(), std::move(data));
    }
}

/// Without recursion, since a downloaded text may nest as deep as it likes.
bool parse(std::string_view json, rapidjson::Document& document) {
    // The copy supplies the terminating null that a `string_view` need not have. The document
    // keeps its own copies of the strings, so the temporary may go.
    return !document.Parse<rapidjson::kParseIterativeFlag>(std::string(json)).HasParseError();
}

}  // namespace

LevelFile::Contents LevelFile::read(std::string_view json) {
    Contents contents;
    rapidjson::Document document;
    if (!parse(json, document) || !document.IsArray()) return contents;
    for (const Json& entry : document.GetArray()) addEntry(entry, contents);
    return contents;
}

LevelFile::Contents LevelFile::readEntry(std::string_view json) {
    Contents contents;
    rapidjson::Document document;
    // Text that does not parse gives neither a level nor a rejection.
    if (parse(json, document)) addEntry(document, contents);
    return contents;
}
