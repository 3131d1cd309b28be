/*
 * Plays the combo praise and the revive flight on the node that covers the screen. The revive runs
 * in stages: a skeleton, then a spark that flies along a curve to the move counter, then the
 * caller's `done` and a burst at the counter.
 */
#include "board_view/BoardViewScreen.h"

#include "board_view/effects/CommonEffect.h"
#include "component/animation/Spine.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Viewport.h"

using namespace engine;

namespace {

constexpr float kReviveHeight = 220;  ///< Above the middle of the screen.
constexpr float kReviveFlightSeconds = 1.5f;
constexpr float kReviveFlightBow = 300;

Vec2 middleOfScreen() {
    return Viewport::instance().getVisibleSize().centre();
}

void flyMoves(Node& screen, Vec2 start, Vec2 counter, const BoardScreen::Done& done) {
    Node* spark = CommonEffect::playParticles("qorm_tuowei_bushu", {screen, start, BoardViewScreen::kOverEverything});
    // With no spark there is no flight to end, so `done` is called here; otherwise whoever waits
    // for it would wait forever.
    if (!spark) return done();
    // This one point serves as both control points. From (360, 860) to (100, 1200) it is (660,
    // 1030), so the spark swings out to the right before it turns to the counter.
    const Vec2 bend{start.x + kReviveFlightBow, (start.y + counter.y) / 2};
    const auto arrive = [&screen, counter, done] {
        done();
        CommonEffect::playParticles("qorm_shouji", {screen, counter, BoardViewScreen::kOverEverything});
    };
    spark->runAction(
        act::sequence({act::ease(Ease::QuintInOut, act::bezierTo(kReviveFlightSeconds, {bend, bend, counter})),
                       act::call(arrive), act::removeSelf()}));
}

}  // namespace

void BoardViewScreen::playComboPraise(std::string_view animation, std::string_view particles) {
    Node* praise = CommonEffect::playSkeleton("combo", animation, {screenNode(), middleOfScreen(), kOverEverything});
    if (!praise) return;
    praise->setTag(kPraiseTag);
    CommonEffect::playParticles(std::string(particles), {*praise, {0, 0}, -1});
}

void BoardViewScreen::playReviveFlight(Done done) {
    Node& screen = screenNode();
    const Vec2 start = middleOfScreen() + Vec2{0, kReviveHeight};
    const Vec2 counter = screen.convertToNodeSpace(moveCounterPosition());
    CommonEffect::playSkeleton(
        "plusmovement", "dead", {screen, start, kOverEverything},
        [&screen, start, counter, done = std::move(done)] { flyMoves(screen, start, counter, done); });
}
