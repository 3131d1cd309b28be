/*
 * Builds an atlas from a JSON file: first the page textures, then the named regions, each a sprite
 * frame on one of those pages. Pages come first because regions refer to them by index. Any
 * failure gives up the whole atlas, so callers don't get a partly filled one.
 */
#include "engine/skeleton/Atlas.h"

#include "engine/base/MissingAssets.h"
#include "engine/io/Assets.h"
#include "engine/io/Json.h"
#include "engine/render/TextureCache.h"

namespace engine::skeleton {

std::optional<Atlas> Atlas::load(const std::string& path) {
    const auto text = readAsset(path);
    if (!text) return std::nullopt;
    const auto file = json::parseObject(*text);
    if (!file || !json::findArray(*file, "pages")) {
        MissingAssets::instance().report(path, "not an atlas");
        return std::nullopt;
    }

    Atlas atlas;
    // Page names are relative to the atlas file: "ui/hero.json" gives "ui/". Without a slash,
    // rfind() returns npos, which plus one wraps to 0 and leaves the folder empty.
    const std::string folder = path.substr(0, path.rfind('/') + 1);
    for (const auto& page : json::getElements(*file, "pages")) {
        if (!atlas.pages_.emplace_back(TextureCache::instance().addImage(folder + json::asString(page)))) return {};
    }
    for (const auto& [name, region] : json::getMembers(*file, "regions")) {
        const int page = json::getInt(region, "page");
        const Rect rect{json::getFloat(region, "x"), json::getFloat(region, "y"), json::getFloat(region, "width"),
                        json::getFloat(region, "height")};
        // The page index has to be checked before it is used on pages_ below.
        if (page < 0 || page >= std::ssize(atlas.pages_) || rect.width <= 0 || rect.height <= 0) {
            MissingAssets::instance().report(path, "a region has no page or no size");
            return std::nullopt;
        }
        atlas.regions_[json::asString(name)] = make<SpriteFrame>(*atlas.pages_[page], TextureRegion::untrimmed(rect));
    }
    return atlas;
}

const SpriteFrame* Atlas::findRegion(std::string_view name) const {
    const auto found = regions_.find(name);
    // The atlas shares ownership of the frame, so the pointer is good while the atlas keeps that
    // region.
    return found == regions_.end() ? nullptr : found->second.get();
}

}  // namespace engine::skeleton
