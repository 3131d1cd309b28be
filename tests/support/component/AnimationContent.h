#pragma once

#include <string>

#include "component/scene/SceneCommonDataManager.h"
#include "support/component/Content.h"

namespace support {

/// Compiles skeletons and clips made of centred 20x20 squares called red, green and blue, and loads their class ids.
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
        files["art/squares.svg"] =
            R"(<svg><svg each="name at i in red green blue" id="$name" size="20">)"
            R"x(<rect x="-10" y="-10" width="20" height="20" fill="$(if(i == 1, 'lime', name))"/></svg></svg>)x";
        return files;
    }
};

}  // namespace support
