#include "component/scene/SceneCommonDataManager.h"

#include "component/editorData/InputStream.h"
#include "component/editorData/ValuePool.h"

namespace cc {
namespace {

constexpr auto kClipPictureFolder = "vfs/";

// Parts of the file that describe scene objects, which this game does not have.
constexpr int kHeaderBytes = 8;
constexpr int kClassTraitBytes = 4;
constexpr int kStringsPerObjectEntry = 4;

}  // namespace

void SceneCommonDataManager::initWithFile(const std::string& path) {
    const auto clear = [this] {
        fileNames_.clear();
        classIds_.clear();
        additivePaths_.clear();
    };
    clear();
    if (!readRecordFile(path, [this](InputStream& in) { read(in); })) clear();
}

void SceneCommonDataManager::read(InputStream& in) {
    in.Skip(kHeaderBytes);
    for (auto left = in.checkCount(in.ReadJUInt16(), kClassTraitBytes); left > 0; --left) {
        in.Skip(kClassTraitBytes);
        const int classId = static_cast<int>(fileNames_.size());
        classIds_[fileNames_.emplace_back(in.ReadStringUTF8())] = classId;
    }
    for (auto left = in.ReadCount() * kStringsPerObjectEntry; left > 0; --left) in.ReadStringUTF8();
    for (auto left = in.ReadCount(); left > 0; --left) {
        const auto name = in.ReadStringUTF8();
        if (in.ReadBool()) additivePaths_.insert(kClipPictureFolder + name);
    }
}

const std::string& SceneCommonDataManager::getAniFileNameByClassID(int classId) const {
    static const std::string kNone;
    const auto* name = entryAt(fileNames_, classId);
    return name ? *name : kNone;
}

int SceneCommonDataManager::getClassIDByAniFileName(const std::string& fileName) const {
    const auto found = classIds_.find(fileName);
    return found == classIds_.end() ? kNoClass : found->second;
}

const std::string& SceneCommonDataManager::getClipAnimationTextureFullPath(const std::string& name) {
    auto& path = fullPaths_[name];
    if (path.empty()) path = kClipPictureFolder + name;
    return path;
}

}  // namespace cc
