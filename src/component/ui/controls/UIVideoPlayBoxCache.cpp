/*
 * Pauses or resumes the player of each listed box; the pointers are raw, so a box must leave
 * before it dies.
 */
#include "component/ui/controls/UIVideoPlayBoxCache.h"

#include "component/ui/controls/UIVideoPlayBox.h"

namespace cc {

void UIVideoPlayBoxCache::pauseAllVideoBoxPlayingStatus() {
    for (UIVideoPlayBox* box : boxes_) box->getVideoPlayer()->pause();
}

void UIVideoPlayBoxCache::resumeAllVideoBoxStatus() {
    for (UIVideoPlayBox* box : boxes_) box->getVideoPlayer()->resume();
}

}  // namespace cc
