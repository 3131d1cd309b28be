#pragma once

#include <functional>

#include "component/resources/FrameLoader.h"
#include "component/resources/ResourceManager.h"

/// One run through the preload list. The screen that waits for it keeps it as a member, so that the callbacks cannot
/// outlive that screen.
class LoadResourceProcessor {
public:
    LoadResourceProcessor(std::function<void()> onCompleted, std::function<void(float percent)> onProgress) {
        loader_.onCompleted = std::move(onCompleted);
        loader_.onProgress = std::move(onProgress);
        ResourceManager::instance().initFrameLoader(loader_);
    }

    void start() { loader_.load(); }

private:
    FrameLoader loader_;
};
