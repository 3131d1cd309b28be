/*
 * Flies one collected piece to its icon as a chain on a single skeleton: start plays "show", its
 * completion calls travel, and a timer there calls land, which plays "dead" and removes the piece.
 */
#include "screens/level/targets/TargetFlight.h"

#include "component/animation/Spine.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "player/GameData.h"

using namespace engine;

namespace {

constexpr int kFlightZ = 10000;
/// Two lengths, so that the pieces of one match don't land as one.
constexpr float kFlightSeconds[] = {0.8f, 0.9f};
constexpr float kLandingSeconds = 0.2f;

void play(cc::Spine& piece, const TargetFlight& flight, const char* phase, bool loop) {
    piece.setAnimation(0, "goal_" + flight.subject + "_" + phase, loop);
}

void land(cc::Spine& piece, const TargetFlight& flight) {
    flight.onNearing();
    play(piece, flight, "dead", false);
    piece.setCompleteListener([&piece, onLanded = flight.onLanded](cc::TrackEntry*) {
        onLanded();
        piece.removeFromParent();
    });
}

void travel(cc::Spine& piece, const TargetFlight& flight, Vec2 end) {
    const Vec2 start = piece.getPosition();
    // Both control points share this spot. From (100, 200) to (300, 800) it is (200, 200), so the
    // path leaves sideways and then climbs.
    const Vec2 bend{(start.x + end.x) / 2, start.y};
    const float seconds = kFlightSeconds[Random::looks().below(std::size(kFlightSeconds))];
    play(piece, flight, "stand", true);
    piece.runAction(act::ease(Ease::SineInOut, act::bezierTo(seconds, {bend, bend, end})));
    // Landing begins 0.6 or 0.7 s into the flight, while the piece still moves.
    piece.runAction(act::after(seconds - kLandingSeconds, [&piece, flight] { land(piece, flight); }));
    // Otherwise the looping "stand" would call travel again. Keep this last, since flight refers
    // to the copy held by the listener being replaced.
    piece.setCompleteListener({});
}

}  // namespace

void TargetFlight::start(Node& layer) const {
    auto* piece = cc::Spine::create("goal");
    if (!piece) {
        onNearing();
        return onLanded();
    }
    piece->setPosition(layer.convertToNodeSpace(from));
    piece->setScale(GameData::instance().boardScale);
    layer.addChild(piece, kFlightZ);
    play(*piece, *this, "show", false);
    piece->setCompleteListener(
        [piece, flight = *this, end = layer.convertToNodeSpace(to)](cc::TrackEntry*) { travel(*piece, flight, end); });
}
