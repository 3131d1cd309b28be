#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/SpriteFrame.h"

namespace engine::skeleton {

/// The named pictures that skeletons are made of (docs/skeletons.md). Its pages come from the texture cache, so
/// skeletons that share a page share a draw call.
class Atlas {
public:
    /// Nothing, with one log line, if the file or a page is missing or malformed.
    static std::optional<Atlas> load(const std::string& path);

    const SpriteFrame* findRegion(std::string_view name) const;
    const std::vector<RefPtr<Texture>>& pages() const { return pages_; }

private:
    std::vector<RefPtr<Texture>> pages_;
    std::map<std::string, RefPtr<SpriteFrame>, std::less<>> regions_;
};

}  // namespace engine::skeleton
