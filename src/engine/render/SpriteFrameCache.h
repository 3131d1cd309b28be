#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Service.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

/// The named pictures of the sprite sheets that have been loaded.
///
/// A sheet is an XML property list with two dictionaries. "metadata" has "textureFileName", relative to the sheet
/// (by default the sheet's own name with ".png"). "frames" has, for each name, "frame" as "{{x,y},{w,h}}" and
/// optionally "rotated", "offset" as "{x,y}" and "sourceSize" as "{w,h}": see TextureRegion.
class SpriteFrameCache : public Service<SpriteFrameCache> {
public:
    /// Loads a sheet unless it is loaded. A missing or malformed one is reported, adds nothing and gives false.
    bool addSpriteFramesWithFile(const std::string& sheetPath);
    bool isSpriteFramesWithFileLoaded(std::string_view sheetPath) const;
    void removeSpriteFramesFromFile(const std::string& sheetPath);

    /// Null if no sheet has that name. Asking is not an error.
    SpriteFrame* getSpriteFrameByName(std::string_view name) const;

    /// The frame of that name or else the whole picture file of that name; null, and reported, if there is neither.
    SpriteFrame* findPicture(const std::string& name);

private:
    using Frames = std::map<std::string, RefPtr<SpriteFrame>, std::less<>>;

    Frames frames_;
    std::map<std::string, std::vector<std::string>, std::less<>> namesBySheet_;
};

}  // namespace engine
