/*
 * Opens each font when it is first asked for and keeps the outcome under its name. A failure is
 * kept as an empty entry, so it is not tried again. Entries are never removed, so the fonts handed
 * out stay alive as long as the cache does.
 */
#include "engine/text/FontCache.h"

#include "engine/base/MissingAssets.h"
#include "engine/io/Assets.h"
#include "engine/io/Files.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TrueTypeFont.h"

namespace engine {
namespace {

constexpr auto kOwnFontFile = ENGINE_FONT;

RefPtr<Font> openTrueType(const std::string& name, std::string bytes) {
    RefPtr<Font> font = TrueTypeFont::open(std::move(bytes));
    if (!font) MissingAssets::instance().report(name, "not a usable font");
    return font;
}

}  // namespace

Font& FontCache::trueType(const std::string& name) {
    const auto [entry, isNew] = trueTypeFonts_.try_emplace(name);
    // A name with a dot is taken for a file; "Sans" has none, so it goes straight to the engine's
    // own font without a report.
    const bool namesFile = name.find('.') != std::string::npos;
    if (isNew && namesFile) {
        if (auto bytes = readAsset(name)) entry->second = openTrueType(name, std::move(*bytes));
    }
    return entry->second ? *entry->second : ownFont();
}

Font* FontCache::bitmap(const std::string& path) {
    const auto [entry, isNew] = bitmapFonts_.try_emplace(path);
    if (isNew) entry->second = BitmapFont::load(path);
    return entry->second;
}

Font& FontCache::ownFont() {
    if (!ownFont_) ownFont_ = openTrueType(kOwnFontFile, readFile(kOwnFontFile).value_or(""));
    // With no font at all the game goes on without its texts.
    if (!ownFont_) ownFont_ = make<BitmapFont>();
    return *ownFont_;
}

}  // namespace engine
