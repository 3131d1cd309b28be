/*
 * Writes catalogue entries as the JSON array that `LevelFile::read` takes. `Writer` picks an
 * overload by type and recurses through `writeKey`, with records listing their fields through
 * `level_keys::forEachKey`. That function takes non-const references, so `LevelFile::write` first
 * copies the levels into a vector it may pass on as mutable.
 */
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "board/levels/LevelFile.h"
#include "board/levels/LevelKeys.h"

namespace {

class Writer {
public:
    std::string text() const { return {buffer_.GetString(), buffer_.GetSize()}; }

    void write(int value) { json_.Int(value); }
    // Widening to double loses nothing: 0.1f is written as about 0.10000000149 and narrows back to
    // the same float on reading.
    void write(float value) { json_.Double(value); }
    void write(bool value) { json_.Bool(value); }
    void write(std::string& value) { json_.String(value); }
    void write(IntCoord cell) { write(std::vector{cell.col, cell.row}); }
    void write(CellPair pair) { write(std::vector{pair.entrance, pair.exit}); }

    void write(LevelMapMeta& level) {
        json_.StartObject();
        writeKey(level_keys::kLevelId, level.levelId);
        writeKey(level_keys::kGameData, level.gameData);
        json_.EndObject();
    }

    void write(LevelGameData& data) {
        json_.StartObject();
        level_keys::forEachKey(data, [this]<typename T>(const char* key, T& field) {
            // This compares with the type's zero or empty value, not with the member's
            // initialiser. The two must agree in `LevelGameData`, or a skipped key would read back
            // as something else.
            if (field != T{}) writeKey(key, field);
        });
        json_.EndObject();
    }

    void write(std::map<int, CannonRule>& rules) {
        json_.StartObject();
        for (auto& [index, rule] : rules) writeKey(std::to_string(index).c_str(), rule);
        json_.EndObject();
    }

    template <typename T>
    void write(std::vector<T> list) {
        json_.StartArray();
        for (T& element : list) write(element);
        json_.EndArray();
    }

    // Writes every key, defaults included: "v" must be present for the reader, and a missing
    // `dropNum` would read as 1, not 0.
    template <typename Record>
    void write(Record record) {
        json_.StartObject();
        level_keys::forEachKey(record, [this](const char* key, auto& field) { this->writeKey(key, field); });
        json_.EndObject();
    }

private:
    template <typename T>
    void writeKey(const char* key, T& value) {
        json_.Key(key);
        write(value);
    }

    // Must be declared before `json_`, which is constructed with a reference to it.
    rapidjson::StringBuffer buffer_;
    rapidjson::Writer<rapidjson::StringBuffer> json_{buffer_};
};

}  // namespace

std::string LevelFile::write(std::span<const LevelMapMeta> levels) {
    Writer writer;
    writer.write(std::vector(levels.begin(), levels.end()));
    return writer.text();
}
