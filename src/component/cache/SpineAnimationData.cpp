/*
 * Joins a skeleton and its atlas with the numbered action list of a side file. load must come
 * first and gives an object without actions; loadActions then fills the list, and the getters by
 * index all go through actionAt.
 */
#include "component/cache/SpineAnimationData.h"

#include <algorithm>
#include <utility>

#include "component/cache/AnimationData.h"
#include "component/editorData/InputStream.h"
#include "engine/skeleton/SkeletonReader.h"

namespace cc {
namespace {

/// Sounds are events of the skeleton itself; the file's own list is not used.
void skipSoundGroups(InputStream& in) {
    // The names vary in length, so the groups must be read through to reach the actions behind
    // them.
    for (auto groups = in.ReadCount(); groups > 0; --groups) {
        in.ReadStringUTF8();
        for (auto sounds = in.ReadCount(); sounds > 0; --sounds) {
            in.ReadStringUTF8();
            in.ReadJInt16();
        }
    }
}

}  // namespace

std::shared_ptr<SpineAnimationData> SpineAnimationData::load(std::string name, const std::string& jsonPath,
                                                             const std::string& atlasPath) {
    auto atlas = engine::skeleton::Atlas::load(atlasPath);
    if (!atlas) return nullptr;
    auto data = std::make_shared<SpineAnimationData>();
    data->name_ = std::move(name);
    // The skeleton is built before the atlas is moved into its shared holder, since the move
    // empties the local one.
    data->skeleton_ = loadSkeleton(jsonPath, *atlas);
    data->atlas_ = std::make_shared<engine::skeleton::Atlas>(std::move(*atlas));
    return data->skeleton_ ? data : nullptr;
}

void SpineAnimationData::loadActions(const std::string& path) {
    const bool sound = readRecordFile(path, [this](InputStream& in) {
        skipSoundGroups(in);
        // The braces fix the order of reading: name, attack box, collision box.
        actions_ = in.ReadList([&in] { return Action{in.ReadStringUTF8(), readCornerBox(in), readCornerBox(in)}; });
    });
    if (!sound) actions_.clear();
}

const SpineAnimationData::Action& SpineAnimationData::actionAt(int index) const {
    static const Action kNoAction;
    if (index < 0 || index >= getActionCount()) return kNoAction;
    // Boxes go by name: of two entries that share one, the later holds.
    return *std::ranges::find(actions_.rbegin(), actions_.rend(), actions_[index].name, &Action::name);
}

}  // namespace cc
