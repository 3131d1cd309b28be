#pragma once

#include <string>

#include "component/scene/SceneCommonDataManager.h"
#include "support/component/Content.h"

namespace support {

/// Compiles skeletons and clips made of 20x20 squares called red, green and blue, and loads their class ids.
class AnimationContent : public Content {
public:
    explicit AnimationContent(const std::string& skeletons, SourceFiles more = {})
        : Content(withSquares(skeletons, std::move(more))) {
        cc::SceneCommonDataManager::instance().initWithFile("Scene/scene.config");
    }

    static int classOf(const std::string& file) {
        return cc::SceneCommonDataManager::instance().getClassIDByAniFileName(file);
    }

    static SourceFiles withSquares(const std::string& skeletons, SourceFiles files = {}) {
        files["skeletons/test/all.yaml"] = skeletons;
        files["art/red.svg"] = plainPictures("red", 20, "#f00");
        files["art/green.svg"] = plainPictures("green", 20, "#0f0");
        files["art/blue.svg"] = plainPictures("blue", 20, "#00f");
        return files;
    }
};

}  // namespace support
