#include "server/JsonCheck.h"

#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>
#include <utf8cpp/utf8.h>

#include "engine/io/Json.h"

namespace server {
namespace {

using rapidjson::SizeType;

/// Takes each event of the reader and stops it at the first that the service would not store. rapidjson itself refuses
/// the first half of a UTF-16 pair without its second, but writes a lone second half into the string as it is.
class CleanJsonHandler : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, CleanJsonHandler> {
public:
    explicit CleanJsonHandler(JsonRoot root) : root_(root) {}

    /// Numbers, booleans and null.
    bool Default() { return takeValue(/*isObject=*/false); }
    bool String(const char* text, SizeType length, bool) {
        return takeValue(/*isObject=*/false) && isCleanText(text, length);
    }
    bool Key(const char* text, SizeType length, bool) { return isCleanText(text, length); }
    bool StartObject() { return takeValue(/*isObject=*/true) && goDeeper(); }
    bool StartArray() { return takeValue(/*isObject=*/false) && goDeeper(); }
    bool EndObject(SizeType) { return comeBack(); }
    bool EndArray(SizeType) { return comeBack(); }

private:
    /// Only the first value is the root, and a document may have to be an object.
    bool takeValue(bool isObject) {
        const bool isRoot = !hasRoot_;
        hasRoot_ = true;
        return !isRoot || isObject || root_ == JsonRoot::AnyValue;
    }

    /// As deep as the game's own reader goes.
    bool goDeeper() { return ++depth_ <= engine::json::kMaxDepth; }
    bool comeBack() {
        --depth_;
        return true;
    }

    static bool isCleanText(const char* text, SizeType length) {
        const std::string_view decoded(text, length);
        return decoded.find('\0') == std::string_view::npos && utf8::is_valid(decoded.begin(), decoded.end());
    }

    JsonRoot root_;
    bool hasRoot_ = false;
    int depth_ = 0;
};

}  // namespace

bool isCleanJson(std::string_view text, JsonRoot root) {
    // The reader takes a NUL for the end of the text, and would not look at what follows. Outside strings it takes
    // nothing but ASCII, and inside them the handler checks every byte, so the whole text is UTF-8 once it passes.
    if (text.find('\0') != std::string_view::npos) return false;
    rapidjson::MemoryStream stream(text.data(), text.size());
    CleanJsonHandler handler(root);
    rapidjson::Reader reader;
    return !reader.Parse(stream, handler).IsError();
}

}  // namespace server
