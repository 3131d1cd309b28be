#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Liveness.h"

/// What loading a file ahead means. The numbers in between load nothing.
enum class kFrameLoaderType { ParticlePreset = 1, Music = 4, Sound = 5, Png = 7, Jpg = 8, Skeleton = 10 };

/// Loads resources into their caches, one a tick, so that the screen keeps moving meanwhile. One that fails does not
/// hold up the rest. Destroying the loader stops it, which may also be done from its callbacks.
class FrameLoader {
public:
    FrameLoader() = default;
    ~FrameLoader();
    FrameLoader(const FrameLoader&) = delete;
    FrameLoader& operator=(const FrameLoader&) = delete;

    void add(std::string path, kFrameLoaderType type) { resources_.push_back({std::move(path), type}); }
    /// Does nothing while loading. With nothing to load it completes before it returns.
    void load();

    /// After each resource: the share, in percent, of those that came before it.
    std::function<void(float percent)> onProgress;
    std::function<void()> onCompleted;

private:
    struct Resource {
        std::string path;
        kFrameLoaderType type;
    };

    void update();
    void onLoaderCompleted();

    std::vector<Resource> resources_;
    std::size_t next_ = 0;
    engine::Liveness liveness_;
};
