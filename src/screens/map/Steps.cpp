#include "screens/map/Steps.h"

#include <utility>

#include "component/animation/Spine.h"
#include "engine/base/OnlyOnce.h"

namespace mapSteps {

void loop(cc::Spine* spine, std::string_view animation) {
    if (spine) spine->setAnimation(0, animation, true);
}

void loop(cc::Spine* spine, std::string_view animation, Step afterFirstRound) {
    cc::TrackEntry* entry = spine ? spine->setAnimation(0, animation, true) : nullptr;
    if (!entry) return afterFirstRound();
    // A looping entry completes at the end of every round.
    spine->setTrackCompleteListener(entry,
                                    [next = engine::OnlyOnce(std::move(afterFirstRound))](cc::TrackEntry*) { next(); });
}

void playOnce(cc::Spine* spine, std::string_view animation, Step then) {
    cc::TrackEntry* entry = spine ? spine->setAnimation(0, animation, false) : nullptr;
    // The skeleton has reported an animation that it lacks, and nothing would complete.
    if (!entry) return then();
    spine->setTrackCompleteListener(entry, [then = std::move(then)](cc::TrackEntry*) { then(); });
}

void afterClosing(engine::Node* popUp, engine::Node& owner, Step then) {
    if (!popUp) return then();
    popUp->setOnExitCallback(owner.liveness().guard([&owner, then = std::move(then)] {
        if (owner.isRunning()) then();
    }));
}

}  // namespace mapSteps
