/*
 * Checks AniPlayer with both kinds of inner player, frame clips and skeletons, on small animations
 * written as text. A test gets its player from show(), which puts it in the scene at (50, 50) and
 * lets its play-over call raise the shared counter ends. It then moves time with tick() and reads
 * back frames, pixels, boxes or the counter. Clips count ticks while skeletons follow seconds, at
 * 60 ticks to the second.
 */
#include "component/animation/AniPlayer.h"

#include "component/animation/ClipAniPlayer.h"
#include "component/animation/SpineAniPlayer.h"
#include "support/component/AnimationContent.h"
#include "support/engine/PixelTest.h"

namespace cc {
namespace {

using engine::Rect;
using engine::Vec2;
using support::IsColor;
using testing::ElementsAre;

// A clip frame is a colour, a length in ticks and an optional offset, so cycle runs 2 + 1 + 3 = 6
// ticks. Skeleton times are seconds: the root of fly travels 30 in half a second, which is 30
// ticks.
constexpr auto kAnimations = R"(
lights:
  frames:
    idle: red 1
    cycle: red 2 | green 1 | blue 3 20 10
coin:
  frames: {spin: green 5}
arrow:
  slots:
    tip: {picture: red, at: 20 10}
    hit: {bounds: 0 0 4 0 0 4}
  animations:
    wait: {length: 1}
    fly: {root: {x: 0 0 | .5 30}, events: .2 swish, box: 8 6}
)";
// Actions are numbered from 0 in the order written; the second of lights and the second of arrow
// are both 1.
constexpr int kCycle = 1;
constexpr int kFly = 1;

class Players : public support::PixelTest {
protected:
    // Overwrites classId, so callers may leave it 0. The returned pointer does not own the player;
    // the scene keeps it alive until it is removed.
    AniPlayer* show(const std::string& file, AnimationID id) {
        id.classId = content.classOf(file);
        AniPlayer* player = AniPlayer::create(id);
        player->setPosition({50, 50});
        player->setPlayOverFunction([this] { ++ends; });
        scene().addChild(player);
        return player;
    }

    static ClipAniPlayer& clipOf(AniPlayer* player) { return dynamic_cast<ClipAniPlayer&>(*player->getPlayer()); }

    // Notes the frame before ticking, so the first digit is the frame shown at the start.
    static std::string framesOver(int ticks, AniPlayer* player) {
        std::string frames;
        for (; ticks > 0; --ticks, tick()) frames += std::to_string(clipOf(player).getSequenceID());
        return frames;
    }

    support::AnimationContent content{kAnimations};
    int ends = 0;
};

TEST_F(Players, AClipCountsTicks) {
    using enum AniPlayState;
    using enum AniPlayType;
    // Backward play begins at the last frame although start is 0. A stopped clip keeps its frame
    // and reports play-over on each of the 8 ticks, a one-shot reports it once, a loop not at all.
    const struct {
        AniPlayState state;
        AniPlayType type;
        int start;
        std::string frames;
        int ends;
    } cases[] = {
        {Loop, Forward, 0, "00122200", 0},  {Once, Forward, 0, "00122222", 1},    {Loop, Backward, 0, "22210022", 0},
        {Once, Backward, 0, "22210000", 1}, {Stopped, Forward, 0, "00000000", 8}, {Loop, Forward, 1, "12220012", 0},
    };
    for (const auto& row : cases) {
        ends = 0;
        AniPlayer* player = show("lights", {0, kCycle, row.start, true, row.state, row.type});
        EXPECT_EQ(framesOver(8, player), row.frames);
        EXPECT_EQ(ends, row.ends) << row.frames;
        player->removeFromParent();
    }
}

TEST_F(Players, AClipCanBeHeldOrLeftToItsOwner) {
    AniPlayer* held = show("lights", {.actionId = kCycle});
    // Two extra ticks stretch frame 0 to 2 + 2 = 4; frame 1 then shows for its usual one.
    held->getPlayer()->setExDuration(2);
    EXPECT_EQ(framesOver(6, held), "000012");

    AniPlayer* driven = show("lights", {.actionId = kCycle, .selfUpdate = false});
    EXPECT_EQ(framesOver(4, driven), "0000");
    // The delta is 0 and the clip still moves on, because it counts calls and frame 0 lasts two of
    // them.
    driven->update(0);
    driven->update(0);
    EXPECT_EQ(clipOf(driven).getSequenceID(), 1);
}

TEST_F(Players, BothKindsDrawAndFlipFromLeftToRight) {
    for (const auto& [file, color] : {std::pair("lights", engine::Rgba{0, 0, 255}), {"arrow", {255, 0, 0}}}) {
        // Blue selects lights, whose third cycle frame is the blue one. Both pictures are centred
        // at (50 + 20, 50 + 10), and the flip mirrors them about x = 50, to x = 30.
        AniPlayer* player = show(file, {.actionId = color.b ? kCycle : 0, .sequenceId = 2});
        draw();
        EXPECT_THAT(pixelAt({70, 65}), IsColor(color)) << file;
        player->getPlayer()->setFlippedX(true);
        draw();
        EXPECT_THAT(pixelAt({30, 65}), IsColor(color)) << file;
        player->removeFromParent();
    }
}

TEST_F(Players, ASkeletonEndsOnceOrEveryCycleAndTellsItsEvents) {
    std::vector<std::string> events;
    AniPlayer* once = show("arrow", {.actionId = kFly, .playState = AniPlayState::Once});
    once->setEventNameListener([&events](const std::string& name) { events.push_back(name); });
    tick(100);
    EXPECT_EQ(ends, 1);
    EXPECT_THAT(events, ElementsAre("swish"));
    EXPECT_THAT(once->getPlayer()->getCollisionPolygons("hit"),
                ElementsAre(ElementsAre(Vec2(30, 0), Vec2(34, 0), Vec2(30, 4))));

    show("arrow", {.actionId = kFly, .playState = AniPlayState::Stopped});
    tick(100);
    // The one-shot is still in the scene and adds nothing more; the stopped one ends at ticks 30,
    // 60 and 90.
    EXPECT_EQ(ends, 1 + 3);
}

TEST_F(Players, ASkeletonWaitsWhileHeldOrHidden) {
    AniPlayer* player = show("arrow", {.actionId = kFly, .playState = AniPlayState::Once});
    player->getPlayer()->setPauseWhenParentHidden(true);
    player->setVisible(false);
    tick(100);
    player->setVisible(true);
    player->getPlayer()->setExDuration(10);
    // The 100 hidden ticks do not count, which leaves 30 for fly and 10 for the hold.
    EXPECT_EQ(tickUntil([this] { return ends > 0; }), 40);
}

TEST_F(Players, BoxesComeFromTheSourceOrSpanThePictures) {
    EXPECT_EQ(show("arrow", {.actionId = kFly})->getCollisionBox(), (Rect{-4, -3, 8, 6}));
    EXPECT_EQ(show("arrow", {})->getCollisionBox(), (Rect{10, 0, 20, 20}));
    EXPECT_EQ(show("arrow", {.actionId = 9})->getCollisionBox(), Rect{});
}

TEST_F(Players, AOneShotThatDoesNotExistStillEnds) {
    show("arrow", {.actionId = 9, .playState = AniPlayState::Once});
    tick(5);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(AniPlayer::create("ghost", {}), nullptr);
    EXPECT_EQ(problems().size(), 2u);
}

TEST_F(Players, ResettingKeepsAPlayerOfTheSameKindAndRetiresAnyOther) {
    AniPlayer* player = show("lights", {});
    // The reference keeps the clip alive after it is replaced, so its parent can still be asked
    // for.
    const engine::RefPtr clip = player->getPlayer();
    player->resetAnimation({.classId = content.classOf("coin")});
    tick();
    EXPECT_EQ(player->getPlayer(), clip);
    EXPECT_EQ(clip->getActionCount(), 1);

    player->resetAnimation({.classId = content.classOf("arrow")});
    EXPECT_EQ(player->getPlayerType(), AniPlayerType::Skeletal);
    EXPECT_FALSE(clip->isVisible());
    tick();
    EXPECT_EQ(clip->getParent(), nullptr);

    player->getPlayer()->resetAnimation({.classId = 99});
    EXPECT_EQ(player->getPlayer()->getActionCount(), 2) << "missing data changes nothing";
}

TEST_F(Players, OfTwoResetsInOneTickTheLaterHolds) {
    AniPlayer* player = show("lights", {});
    player->resetAnimation({.classId = content.classOf("coin")});
    player->resetAnimation({.classId = content.classOf("lights"), .actionId = kCycle});
    // Coin and the idle of lights have a single frame and would read 0000.
    EXPECT_EQ(framesOver(4, player), "0012");
}

TEST_F(Players, AClipDrawsWithAShaderOfItsOwnAndCanOutlineItsBox) {
    content.out().write("flat.fsh", "uniform vec3 u_ink; void main() { gl_FragColor = vec4(u_ink, 1.0); }");
    ClipAniPlayer& clip = clipOf(show("lights", {}));
    clip.setUseCustomFSHShader("flat.fsh");
    clip.setUniform("u_ink", engine::Vec3(1, 0, 1));
    draw();
    EXPECT_THAT(pixelAt({50, 50}), IsColor({255, 0, 255}));
    EXPECT_EQ(countPixels({0, 255, 0}), 0);

    clip.setShowColAtkBoxRect(true);
    draw();
    EXPECT_GT(countPixels({0, 255, 0}), 0);
}

TEST_F(Players, PostedWorkDiesWithThePlayer) {
    AniPlayer* player = show("lights", {});
    player->resetAnimation({.classId = content.classOf("coin")});
    player->resetAnimation({.classId = content.classOf("arrow")});
    const auto token = player->liveness().token();
    player->removeFromParent();
    engine::releaseAutoreleased();
    // If the player were still alive, the tick below would prove nothing about work posted for a
    // dead one, so the test stops here.
    ASSERT_TRUE(token.expired());
    tick();  // The sanitizers judge this.
}

}  // namespace
}  // namespace cc
