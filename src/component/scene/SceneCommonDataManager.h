#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "component/SingletonT.h"

namespace cc {

class InputStream;

/// "Scene/scene.config": which animation file each class id stands for, and which pictures of frame clips are drawn
/// with additive blending.
class SceneCommonDataManager : public SingletonT<SceneCommonDataManager> {
public:
    static constexpr int kNoClass = -1;

    /// A missing or malformed file is logged, and leaves the tables empty.
    void initWithFile(const std::string& path);

    /// Empty for an unknown id.
    const std::string& getAniFileNameByClassID(int classId) const;
    /// `kNoClass` for an unknown name.
    int getClassIDByAniFileName(const std::string& fileName) const;

    /// Takes a full path, as `getClipAnimationTextureFullPath` gives it.
    bool isImageNeedBlendAdditive(const std::string& path) const { return additivePaths_.contains(path); }
    const std::string& getClipAnimationTextureFullPath(const std::string& name);
    /// Whether the full path of this picture has been asked for yet.
    bool isClipAnimationTextureFullPathExist(const std::string& name) const { return fullPaths_.contains(name); }

private:
    void read(InputStream& in);

    std::vector<std::string> fileNames_;
    std::map<std::string, int> classIds_;
    std::set<std::string> additivePaths_;
    std::map<std::string, std::string> fullPaths_;
};

}  // namespace cc
