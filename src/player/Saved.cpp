/*
 * Moves typed values to and from the shared store. Booleans and numbers are fetched as text and
 * parsed here, so that readWith can tell an absent key, which is normal and silent, from a damaged
 * value, which is logged. In both cases the caller's variable keeps what it held, so it should
 * hold its default before the read.
 */
#include "player/Saved.h"

#include "engine/base/Log.h"
#include "engine/io/SavedValues.h"
#include "engine/io/TextValue.h"

namespace saved {
namespace {

engine::SavedValues& store() {
    return engine::SavedValues::instance();
}

template <class T>
void readWith(std::optional<T> (*parse)(std::string_view), const char* key, T& value) {
    const std::optional<std::string> text = store().find(key);
    if (!text) return;

    if (const std::optional<T> parsed = parse(*text)) {
        value = *parsed;
    } else {
        engine::logWarning("the saved value of {} is damaged, and is ignored", key);
    }
}

}  // namespace

void read(const char* key, bool& value) {
    readWith(engine::parseBool, key, value);
}

void read(const char* key, int& value) {
    readWith(engine::parseNumber<int>, key, value);
}

void read(const char* key, float& value) {
    readWith(engine::parseNumber<float>, key, value);
}

void read(const char* key, std::string& value) {
    // The current value doubles as the default, so an absent key changes nothing.
    value = store().getString(key, value);
}

void write(const char* key, bool value) {
    store().setBool(key, value);
}

void write(const char* key, int value) {
    store().setInt(key, value);
}

void write(const char* key, float value) {
    store().setFloat(key, value);
}

void write(const char* key, const std::string& value) {
    store().setString(key, value);
}

}  // namespace saved
