/*
 * Plays small particle groups written as YAML, from their compilation to the screen, and checks
 * particles, quads and pixels. The fixture compiles a test's source, loads the result into the
 * shared manager and hangs the group "fx" in the scene at (150, 150), the middle of the screen.
 * Nothing moves until the test ticks or draws, so time has to pass before there is something to
 * look at. The last test only compiles and reads the complaints.
 */
#include <cmath>
#include <set>

#include "component/particles/ExtendParticleDataManager.h"
#include "component/particles/ParticleLayer.h"
#include "component/particles/emitter/ParticleSystemQuadExtend.h"
#include "component/particles/emitter/SpreadDraws.h"
#include "engine/base/MissingAssets.h"
#include "engine/base/Random.h"
#include "support/component/Content.h"
#include "support/engine/PixelTest.h"

namespace cc {
namespace {

using engine::Vec2;
using Emitter = ParticleSystemQuadExtend;

constexpr auto kArt = R"(<svg>
  <svg each="colour in red lime blue white" id="$colour" size="16"><circle r="8" fill="$colour"/></svg>
</svg>)";

struct ParticleEffects : support::PixelTest {
    ParticleEffects() : PixelTest({300, 300}) {}

    /// Compiles the groups and plays the one called "fx" in the middle of the screen.
    ParticleGroup* play(const std::string& yaml) {
        // The order matters: the compiled file must exist before the manager reads it, and the
        // manager must know "fx" before it can create it.
        content.emplace(support::SourceFiles{{"art/dots.svg", kArt}, {"particles/test.yaml", yaml}});
        manager.initWithFile("ParticleEx/particle.bin");
        group = manager.createParticleGroupByName("fx", {150, 150});
        scene().addChild(group);
        return group;
    }

    /// A group of one white emitter, "a", with these further keys.
    Emitter& playEmitter(const std::string& keys, const std::string& otherGroups = "") {
        // White is put in unless the keys begin with a picture, so a test that wants its own must
        // name it first, or the key would stand there twice. Emitters written without layers are
        // found in the layer "main".
        const std::string picture = keys.starts_with("picture") ? "" : "picture: white, ";
        play("fx: {emitters: {a: {" + picture + keys + "}}}\n" + otherGroups);
        return dynamic_cast<Emitter&>(*group->getLayer("main")->getEmitter("a"));
    }

    static std::vector<Emitter*> nestedIn(const Emitter& parent) {
        std::vector<Emitter*> found;
        for (engine::Node* child : parent.getChildren()) found.push_back(dynamic_cast<Emitter*>(child));
        return found;
    }

    ExtendParticleDataManager& manager = ExtendParticleDataManager::instance();
    std::optional<support::Content> content;
    // A finished group is removed from the scene; this reference keeps it alive, so a test can
    // still ask for its parent.
    engine::RefPtr<ParticleGroup> group;
};

TEST_F(ParticleEffects, AGroupFinishesOnceWithItsLastEmitterAndIsGoneATickLater) {
    play(R"(
fx:
  layers:
    quick: {emitters: {a: {picture: red, burst: 3, life: 0.1}}}
    slow: {emitters: {a: {picture: blue, burst: 1, life: 0.5, delay: 0.3}}}
)");
    int finished = 0;
    group->setFinishedCallback([&](ParticleGroup*) { ++finished; });

    // The slow layer ends last: 0.3 s of delay and 0.5 s of life are 0.8 s, or 48 ticks at sixty a
    // second. The quick one, gone after 0.1 s, must not finish the group.
    EXPECT_NEAR(tickUntil([&] { return finished > 0; }), 49, 1);
    EXPECT_FALSE(group->isVisible());
    EXPECT_NE(group->getParent(), nullptr);
    tick();
    EXPECT_EQ(group->getParent(), nullptr);
    EXPECT_EQ(finished, 1);

    EXPECT_EQ(manager.createParticleGroupByName("nothing"), nullptr);
    EXPECT_THAT(engine::MissingAssets::instance().names(), testing::ElementsAre("nothing"));
}

TEST_F(ParticleEffects, AGroupThatStaysPlaysAgainWhenShown) {
    Emitter& emitter = playEmitter("burst: 4, life: 0.1, stay: true");
    // Half a second is well past the life of 0.1 s, so the group has stopped, but `stay` keeps it
    // in place to be shown again.
    tick(30);
    EXPECT_FALSE(group->isRunning());

    group->setVisible(true);
    tick();

    EXPECT_TRUE(group->isRunning());
    EXPECT_EQ(emitter.getParticleCount(), 4);
}

TEST_F(ParticleEffects, AStreamStartsAtOnceAndKeepsItsRate) {
    Emitter& emitter = playEmitter("rate: 10, life: 5, duration: 2");
    // The first particle comes on the first tick, not after the 0.1 s between two. Emission ends
    // after 2 s at 2 * 10 = 20, and a life of 5 s keeps them alive for the count.
    tick();
    EXPECT_EQ(emitter.getParticleCount(), 1);
    tickSeconds(3);
    EXPECT_NEAR(emitter.getParticleCount(), 20, 1);
}

TEST_F(ParticleEffects, BurstsComeOnceALoop) {
    Emitter& emitter = playEmitter("burst: 3, life: 5, duration: 0.5, loops: 4");
    // Loops begin at 0, 0.5, 1 and 1.5 s, so two bursts of 3 have come by 0.8 s and all four by
    // 3.8 s. No particle dies before 5 s.
    tickSeconds(0.8f);
    EXPECT_EQ(emitter.getParticleCount(), 6);
    tickSeconds(3);
    EXPECT_EQ(emitter.getParticleCount(), 12);
}

TEST_F(ParticleEffects, AFanIsEvenAndItsParticlesFallAndFollowTheirCurves) {
    Emitter& emitter = playEmitter(
        "burst: 4, life: 2, angle: 90, fan: 60, speed: 100, gravity: [0, -50], width: 10, height: 10, "
        "width_over_life: [100, 0], height_over_life: {0: 100, 50: 200}, colour: ['#f00', '#00f']");
    tickSeconds(1);

    ASSERT_EQ(emitter.getParticleCount(), 4);
    for (int index = 0; index < 4; ++index) {
        // The fan spans 60 degrees about 90 and is cut into 4 steps of 15 from its lower edge: 60,
        // 75, 90 and 105, with 120 left out. After 1 s gravity has taken 50 / 2 = 25 off the
        // height.
        const float angle = engine::toRadians(60.f + 15.f * static_cast<float>(index));
        const Vec2 expected{100 * std::cos(angle), 100 * std::sin(angle) - 25};
        EXPECT_LT(engine::distance(emitter.getParticles()[index].position, expected), 1) << index;
    }
    group->setOpacity(128);
    // One second is half the life: the width is down to 50% of 10 and the height up to 200% of 10.
    // The colour is half way from red to blue, about 128 of each, which the opacity of 128 halves
    // to 64.
    const engine::Quad quad = emitter.updateParticleQuads().front();
    EXPECT_LT(engine::distance(quad.topRight.position - quad.bottomLeft.position, {5, 20}), 0.01f);
    EXPECT_THAT(quad.topLeft.color, support::IsColor({64, 0, 64, 128}));
}

TEST_F(ParticleEffects, ABurstIsSpreadFromOneDrawOfTheLooksStream) {
    engine::Random::seed(77);
    // A copy taken before the emitter draws, so that it can replay what the real stream gives.
    engine::RandomStream looks = engine::Random::looks();
    Emitter& emitter = playEmitter("burst: 6, life: 1~3");
    tick();

    // The burst took the stream's first draw as its seed, and no other.
    const auto seed = static_cast<std::uint16_t>(looks.next());
    // Both streams have given one draw by now, so their second ones agree. Had the emitter drawn
    // once for each particle, the real stream would be ahead.
    EXPECT_EQ(engine::Random::looks().next(), looks.next());
    ASSERT_EQ(emitter.getParticleCount(), 6);
    // A life of 1~3 is 2, spread by 1: the first draw is the first life's, and every life is on the grid.
    EXPECT_EQ(emitter.getParticles()[0].life, 2 + SpreadDraws(seed).next());
    for (const ParticleDataExtend& particle : emitter.getParticles()) {
        const float step = (particle.life - 1) * SpreadDraws::kStepsPerUnit;
        EXPECT_EQ(step, std::round(step)) << particle.life;
    }
}

TEST_F(ParticleEffects, ParticlesAreBornInTheirShapeOrCircleTheEmitter) {
    play(R"(
templates: {dots: {picture: white, burst: 40, life: 9, size: 5}}
fx:
  emitters:
    ring: {use: dots, ellipse: [200, 100], edge: true}
    frame: {use: dots, area: [260, 260], edge: true}
    zone: {use: dots, zone: [[3, -5], [-7, 9]]}
    orbit: {use: dots, radius: 30, orbit: 90, angle: 0}
)");
    tickSeconds(1);
    draw();
    const auto particlesOf = [&](const char* name) {
        return group->getLayer("main")->getEmitter(name)->getParticles();
    };

    // An ellipse of 200 by 100 has half axes of 100 and 50; divided by them, a point on its edge
    // has length 1.
    for (const auto& dot : particlesOf("ring")) EXPECT_NEAR(engine::length(dot.position / Vec2(100, 50)), 1, 0.001);
    for (const auto& dot : particlesOf("frame"))
        EXPECT_EQ(std::max(std::abs(dot.position.x), std::abs(dot.position.y)), 130);
    for (const auto& dot : particlesOf("zone")) EXPECT_THAT(dot.position, testing::AnyOf(Vec2(3, -5), Vec2(-7, 9)));
    // After 1 s at 90 degrees a second the orbiting dots are 30 below the emitter, where the other
    // three put none. All four emitters share a picture and go out in one draw call.
    EXPECT_THAT(pixelAt({150, 120}), support::IsColor({255, 255, 255, 255}));
    EXPECT_EQ(drawCalls(), 1);
}

TEST_F(ParticleEffects, WhatAParticleFollowsDecidesWhereItIsAfterAMove) {
    play(R"(
templates: {dot: {burst: 1, life: 9, size: 10}}
fx:
  emitters:
    free: {use: dot, picture: red, follow: nothing}
    relative: {use: dot, picture: lime, follow: parent}
    grouped: {use: dot, picture: blue, follow: emitter}
)");
    // The particles must be born before the moves. The group then moves by (50, 0) and its
    // emitters by (0, 50): `nothing` stays at (150, 150), `parent` takes the group's move only,
    // and `emitter` takes both.
    tick();
    group->setPosition({200, 150});
    for (engine::Node* emitter : group->getLayer("main")->getChildren()) emitter->setPosition({0, 50});
    draw();

    EXPECT_THAT(pixelAt({150, 150}), support::IsColor({255, 0, 0, 255}));
    EXPECT_THAT(pixelAt({200, 150}), support::IsColor({0, 255, 0, 255}));
    EXPECT_THAT(pixelAt({200, 200}), support::IsColor({0, 0, 255, 255}));
}

TEST_F(ParticleEffects, AFlipBookPlayedOnceStaysOnItsLastPage) {
    playEmitter("picture: [red, lime, blue], play: once, ticks: 2, burst: 1, life: 9");
    std::string seen;
    for (int frame = 0; frame < 9; ++frame) {
        // Each draw also passes a tick and a page lasts two, so the pages change after the second
        // and fourth frames, and blue stays from the fifth on.
        draw();
        const engine::Rgba pixel = pixelAt({150, 150});
        seen += pixel.r > 200 ? 'r' : pixel.g > 200 ? 'g' : 'b';
    }
    EXPECT_EQ(seen, "rrggbbbbb");
}

TEST_F(ParticleEffects, AParticleKeepsItsPageWhenItTakesADeadOnesSlot) {
    Emitter& emitter = playEmitter("picture: [red, lime, blue], burst: 30, life: 0.1~1, area: 200");
    tick();
    std::map<float, float> pageByPlace;
    // The particles do not move, so x tells them apart before and after. The two texture
    // coordinates are folded into one number that stands for the page.
    for (const auto& quad : emitter.updateParticleQuads())
        pageByPlace[quad.topLeft.position.x] = quad.topLeft.texCoord.x + quad.topLeft.texCoord.y * 9;

    tickSeconds(0.5f);

    // Some must have died, or no slot would have been taken over, and some must live to be
    // compared. Lives of 0.1 to 1 s leave a little over half of the 30 after 0.5 s.
    ASSERT_THAT(emitter.getParticleCount(), testing::AllOf(testing::Gt(5), testing::Lt(25)));
    for (const auto& quad : emitter.updateParticleQuads()) {
        EXPECT_EQ(pageByPlace.at(quad.topLeft.position.x), quad.topLeft.texCoord.x + quad.topLeft.texCoord.y * 9);
    }
}

TEST_F(ParticleEffects, EachDeathSpawnsOneGroupWhereItHappened) {
    Emitter& emitter = playEmitter("burst: 12, life: 0.1~0.9, angle: 0, speed: 100, on_death: puff, stay: true",
                                   "puff: {emitters: {a: {picture: red, burst: 1, life: 9}}}");
    tickSeconds(1);

    ASSERT_EQ(emitter.getChildren().size(), 12u);
    // At speed 100 the deaths come 10 to 90 from the emitter, which is 50 plus or minus 40, and 2
    // more allow for the length of a tick.
    for (const engine::Node* puff : emitter.getChildren()) EXPECT_NEAR(puff->getPosition().x, 50, 42);
}

TEST_F(ParticleEffects, NestedEmittersFollowTheirParticlesInheritAndDrawBelow) {
    Emitter& emitter = playEmitter(
        "burst: 3, life: 2, angle: 90, fan: 360, speed: 100, colour: '#f00', "
        "nested: {trail: {picture: white, rate: 30, size: [14, 2], z: 5, inherit: colour}}");
    tickSeconds(1);
    draw();

    for (const ParticleDataExtend& particle : emitter.getParticles()) {
        const auto follows = [&](const Emitter* trail) { return trail->getPosition() == particle.position; };
        EXPECT_EQ(std::ranges::count_if(nestedIn(emitter), follows), 1);
        // This far out lies the trail that the particle has left behind. Its picture is white, so
        // the red can only come from the inherited colour.
        EXPECT_THAT(pixelAt(Vec2(150, 150) + particle.position * 0.85f), support::IsColor({255, 0, 0, 255}));
    }
}

TEST_F(ParticleEffects, ANestedEmitterThatInheritsTheSpeedGoesTheWayItsParticleGoes) {
    // A speed below 0 sends a particle against its angle, as a spread about 0 often does.
    Emitter& emitter = playEmitter(
        "burst: 1, life: 2, angle: 30, speed: -100, "
        "nested: {trail: {picture: white, burst: 1, life: 2, angle: 90, speed: 40, inherit: [angle, speed]}}");
    tick();
    const Vec2 carried = emitter.getParticles().at(0).velocity;
    ASSERT_LT(carried.x, 0);

    std::vector<Vec2> trailVelocities;
    for (const Emitter* trail : nestedIn(emitter)) {
        for (const ParticleDataExtend& particle : trail->getParticles()) trailVelocities.push_back(particle.velocity);
    }
    ASSERT_EQ(trailVelocities.size(), 1u);
    // The trail's own angle of 90 and speed of 40 must not show: it takes over the particle's
    // velocity of about (-87, -50).
    EXPECT_NEAR(trailVelocities[0].x, carried.x, 0.01);
    EXPECT_NEAR(trailVelocities[0].y, carried.y, 0.01);
}

TEST_F(ParticleEffects, NestedEmittersWithoutAParticleStaySilentAfterAResetOrAResume) {
    Emitter& emitter = playEmitter("rate: 1, life: 8, forever: true, nested: {trail: {picture: white, rate: 60}}");
    // At rate 1 the second particle comes only after a second, and both counts together take 20
    // ticks. So one nested emitter has a particle to follow, and any other must keep still.
    const auto busyTrails = [&] {
        tick(10);
        return std::ranges::count_if(nestedIn(emitter), [](auto* trail) { return trail->getParticleCount() > 0; });
    };

    group->reset();
    EXPECT_EQ(busyTrails(), 1);
    group->setPauseEmissions(true);
    group->setPauseEmissions(false);
    EXPECT_EQ(busyTrails(), 1);
}

TEST_F(ParticleEffects, APathMovesItsNodeAndItsEventsPlaceGroupsBesideTheRoot) {
    play(R"(
fx:
  z: 4
  emitters:
    a:
      {picture: white, burst: 1, life: 9, particle_events: [{at: 25.05, group: puff}],
       path: {start: [10, 0], repeat: 2, steps: [
          {time: 0.5, move: [20, 0], ease: sine_out, scale_by: 2},
          {time: 0.5, move: [0, 30], handles: [[50, 0], [50, 30]], events: [{group: puff}]}]}}
puff: {emitters: {a: {picture: red, burst: 1, life: 9}}}
)");
    tickSeconds(3);

    std::vector<Vec2> puffs;
    for (engine::Node* node : scene().getChildren()) {
        if (node->getTag() != ExtendParticleDataManager::kEventGroupTag) continue;
        EXPECT_EQ(node->getLocalZOrder(), 5);
        puffs.push_back({std::round(node->getPosition().x), std::round(node->getPosition().y)});
    }
    // The path goes from (10, 0) to (30, 0) and (30, 30), then repeats from there to (50, 30) and
    // (50, 60). The step's event fires as that step begins, at (30, 0) and (50, 30). The
    // particle's event comes at 25.05% of 9 s, about 2.25 s, when the path has ended. The group's
    // (150, 150) is added to each place, and two rounds of scaling by 2 make 4.
    EXPECT_THAT(puffs, testing::ElementsAre(Vec2(180, 150), Vec2(200, 180), Vec2(200, 210)));
    EXPECT_EQ(group->getLayer("main")->getEmitter("a")->getScaleX(), 4);
}

TEST_F(ParticleEffects, ALoopingPathThatRedrawsStartsSomewhereNewEachTime) {
    Emitter& emitter = playEmitter(
        "burst: 1, life: 9, path: {start: [-99~99, 0], repeat: forever, redraw: true, steps: [{time: 0.1}]}");
    std::set<float> places;
    for (int run = 0; run < 5; ++run) {
        // Each 0.1 s is one round, for which `redraw` picks a new start between -99 and 99. The
        // single running action at the end shows that rounds do not pile up.
        tickSeconds(0.1f);
        places.insert(emitter.getPosition().x);
    }
    EXPECT_EQ(places.size(), 5u);
    EXPECT_EQ(emitter.getNumberOfRunningActions(), 1);
}

TEST(ParticleSources, MistakesNameTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"{picture: white}", "either \"burst\" or \"rate\""}, {"{picture: pink, burst: 1}", "pink"},
        {"{picture: white, burst: 1, life: 2~1}", "low end"}, {"{picture: white, burst: 1, on_death: gone}", "gone"},
        {"{picture: white, burst: 1, sped: 3}", "sped"},
    };
    for (const auto& [emitter, complaint] : cases) {
        const std::string source = std::string("fx:\n  emitters:\n    a: ") + emitter;
        EXPECT_THAT(support::mistakeIn({{"art/dots.svg", kArt}, {"particles/test.yaml", source}}),
                    testing::AllOf(testing::StartsWith("particles/test.yaml:3:"), testing::HasSubstr(complaint)));
    }
}

}  // namespace
}  // namespace cc
