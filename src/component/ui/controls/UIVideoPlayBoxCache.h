#pragma once

#include <vector>

#include "component/SingletonT.h"

namespace cc {

class UIVideoPlayBox;

/// The video boxes of the current scene, so that all can be paused together.
class UIVideoPlayBoxCache : public SingletonT<UIVideoPlayBoxCache> {
public:
    void add(UIVideoPlayBox* box) { boxes_.push_back(box); }
    void remove(UIVideoPlayBox* box) { std::erase(boxes_, box); }
    void clear() { boxes_.clear(); }

    void pauseAllVideoBoxPlayingStatus();
    void resumeAllVideoBoxStatus();

private:
    std::vector<UIVideoPlayBox*> boxes_;
};

}  // namespace cc
