/*
 * Reads sprite sheets into named frames and remembers which names each sheet contributed, so that
 * a sheet can be removed again. A sheet is checked whole before `frames_` changes.
 */
#include "engine/render/SpriteFrameCache.h"

#include <algorithm>

#include "engine/base/MissingAssets.h"
#include "engine/io/Assets.h"
#include "engine/io/Files.h"
#include "engine/io/PropertyList.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

std::optional<TextureRegion> readRegion(const PropertyList& frame, Size textureSize) {
    const auto box = frame["frame"].numbers();
    // The count is checked first, since the minimum of an empty range is undefined.
    if (box.size() != 4 || std::ranges::min(box) < 0) return std::nullopt;
    auto region = TextureRegion::untrimmed({box[0], box[1], box[2], box[3]});
    region.rotated = frame["rotated"].isTrue();
    if (const auto offset = frame["offset"].numbers(); offset.size() == 2) region.offset = {offset[0], offset[1]};
    if (const auto size = frame["sourceSize"].numbers(); size.size() == 2) region.originalSize = {size[0], size[1]};

    // `rect` has the size before turning, so a turned picture of 30 by 50 takes up 50 by 30 in the
    // texture, and that is what must fit.
    const Size stored = region.rotated ? Size{box[3], box[2]} : region.rect.size();
    if (box[0] + stored.width > textureSize.width || box[1] + stored.height > textureSize.height) return std::nullopt;
    return region;
}

std::string texturePath(const std::string& sheetPath, const PropertyList& sheet) {
    const std::string& name = sheet["metadata"]["textureFileName"].text();
    // Without a name, "ui/menu.plist" leads to "ui/menu.png".
    return name.empty() ? sheetPath.substr(0, sheetPath.rfind('.')) + ".png" : normalPath(folderOf(sheetPath) + name);
}

}  // namespace

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& sheetPath) {
    if (isSpriteFramesWithFileLoaded(sheetPath)) return true;
    const auto xml = readAsset(sheetPath);
    if (!xml) return false;
    const auto sheet = PropertyList::parse(*xml);
    if (!sheet || (*sheet)["frames"].children().empty()) {
        MissingAssets::instance().report(sheetPath, "not a sprite sheet");
        return false;
    }
    Texture* texture = TextureCache::instance().addImage(texturePath(sheetPath, *sheet));
    if (!texture) return false;

    // Frames are collected here first, so one bad rectangle makes the whole sheet fail without
    // leaving some of its names behind.
    Frames added;
    for (const PropertyList& frame : (*sheet)["frames"].children()) {
        const auto region = readRegion(frame, texture->getContentSize());
        if (!region) {
            MissingAssets::instance().report(sheetPath, frame.key() + " is not a rectangle of the texture");
            return false;
        }
        added[frame.key()] = make<SpriteFrame>(*texture, *region);
    }

    // A name that an earlier sheet has stays with that sheet.
    auto& names = namesBySheet_[sheetPath];
    for (const auto& entry : added) {
        // Only names that were really inserted are listed, so removing this sheet can't take away
        // another's frames. A sheet that adds no new name still counts as loaded.
        if (frames_.insert(entry).second) names.push_back(entry.first);
    }
    return true;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(std::string_view sheetPath) const {
    return namesBySheet_.contains(sheetPath);
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& sheetPath) {
    const auto sheet = namesBySheet_.extract(sheetPath);
    if (!sheet) return;
    // This drops only the cache's reference; a frame held by a `RefPtr` elsewhere lives on. A name
    // that a later sheet also had does not pass to that sheet.
    for (const std::string& name : sheet.mapped()) frames_.erase(name);
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(std::string_view name) const {
    const auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : found->second.get();
}

SpriteFrame* SpriteFrameCache::findPicture(const std::string& name) {
    if (SpriteFrame* frame = getSpriteFrameByName(name)) return frame;
    Texture* texture = TextureCache::instance().addImage(name);
    // This frame is not put into `frames_`, so each such call makes a new one.
    return texture ? make<SpriteFrame>(*texture) : nullptr;
}

}  // namespace engine
