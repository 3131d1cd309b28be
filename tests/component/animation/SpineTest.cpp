/*
 * Drives one snail skeleton through Spine without drawing and checks what its listeners hear and
 * where its bones end up. The snail joins the scene before a test begins, and record() makes
 * listeners that append a word and the animation's name to news, so the order of calls can be
 * compared as a list. Time moves by tick(), 60 to the second, so crawl takes 30 ticks and rest 60.
 */
#include "component/animation/Spine.h"

#include "engine/base/MissingAssets.h"
#include "engine/io/FileSystem.h"
#include "support/component/AnimationContent.h"
#include "support/engine/EngineTest.h"
#include "support/engine/RecordingAudio.h"

namespace cc {
namespace {

using engine::Node;
using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto kSkeletons = R"(
snail:
  slots:
    body: red
    pouch: {parent: body, at: 0 10, rotate: 30, scale: 2, alpha: .5}
  animations:
    crawl: {body: {x: 0 0 | .5 30}, events: .24 fall}
    rest: {length: 1}
)";

class SpineTest : public support::EngineTest {
protected:
    SpineTest() { scene().addChild(snail); }

    Spine::EntryListener record(const std::string& what) {
        return [this, what](TrackEntry* entry) { news.push_back(what + ' ' + entry->animation().name); };
    }

    // Must stay above snail: members are initialised in this order, and creating the snail needs
    // the skeleton data that content provides.
    support::AnimationContent content{kSkeletons};
    Spine* snail = Spine::create("snail");
    std::vector<std::string> news;
};

TEST_F(SpineTest, ADeferredListenerRunsATickLaterWithItsEntryEvenIfThatWasReplaced) {
    snail->setAnimation(0, "crawl", false);
    snail->setCompleteListener(record("deferred"), record("immediate"));
    // Crawl completes on exactly this 30th tick, so the deferred listener is still waiting when
    // rest takes over the track.
    tick(30);
    EXPECT_THAT(news, ElementsAre("immediate crawl"));
    snail->setAnimation(0, "rest", false);
    tick();
    EXPECT_THAT(news, ElementsAre("immediate crawl", "deferred crawl"));
}

TEST_F(SpineTest, NothingIsDeliveredOnceTheNodeIsGone) {
    snail->setAnimation(0, "crawl", false);
    // The immediate listener removes the snail in the middle of its own update, with the deferred
    // call still to come. That call must be dropped, and snail must not be used afterwards.
    snail->setCompleteListener(record("deferred"), [this](TrackEntry*) { snail->removeFromParent(); });
    tick(40);
    EXPECT_THAT(scene().getChildren(), IsEmpty());
    EXPECT_THAT(news, IsEmpty());
}

TEST_F(SpineTest, AnEmptyDeferredListenerRemovesBoth) {
    snail->setAnimation(0, "crawl", true);
    snail->setCompleteListener(record("deferred"));
    // The empty first argument wins even though a second listener is given, and the pair set
    // before is gone too.
    snail->setCompleteListener({}, record("immediate"));
    tick(40);
    EXPECT_THAT(news, IsEmpty());
}

TEST_F(SpineTest, ListenersHearStartsEventsAndEndsInOrder) {
    snail->setStartListener(record("start"));
    snail->setEndListener(record("end"));
    snail->setEventListener([this](TrackEntry*, const SkeletonEvent* event) { news.push_back(event->name()); });
    // The complete listener belongs to the entry of crawl alone. Rest loops about three times in
    // the remaining 170 ticks, yet adds no "complete" to the list.
    snail->setTrackCompleteListener(snail->setAnimation(0, "crawl", false), record("complete"));
    snail->addAnimation(0, "rest", true);
    tick(200);
    EXPECT_THAT(news, ElementsAre("start crawl", "fall", "complete crawl", "end crawl", "start rest"));
}

TEST_F(SpineTest, AMissingAnimationIsReportedAndStillCompletesOnceOnItsTrack) {
    std::vector<int> tracks;
    EXPECT_EQ(snail->setAnimation(1, "fly", true), nullptr);
    // Set after the failed call and still heard, so the completion is not delivered inside
    // setAnimation. Although a loop was asked for, it comes once; code waiting for the end is not
    // left hanging.
    snail->setCompleteListener([&tracks](TrackEntry* entry) { tracks.push_back(entry->track()); });
    tick(2);
    EXPECT_THAT(tracks, ElementsAre(1));
    tick(100);
    EXPECT_THAT(tracks, ElementsAre(1));
    EXPECT_THAT(engine::MissingAssets::instance().names(), ElementsAre("snail/fly"));
}

TEST_F(SpineTest, SoundEventsStartAndStopTheirSoundUnheardByListeners) {
    const auto& audio = support::RecordingAudio::install();
    content.out().write("EFFECT/bee.atlas", R"({"pages": []})");
    // The first hum starts the sound at 0 s and the second, with volume 0, stops it at 0.5 s. The
    // checks at ticks 20 and 40 fall on either side of that, at 0.33 s and 0.67 s.
    content.out().write("EFFECT/bee.json", R"({
        "bones": [{"name": "root"}],
        "events": [{"name": "hum", "audio": "sounds/hum.mp3"}],
        "animations": [{"name": "fly", "duration": 1,
                        "events": [{"name": "hum"}, {"name": "hum", "time": 0.5, "volume": 0}]}]})");
    Spine* bee = Spine::create("bee");
    scene().addChild(bee);
    bee->setAnimation(0, "fly", false);
    bee->setEventNameListener([this](TrackEntry*, const std::string& name) { news.push_back(name); });

    tick(20);
    ASSERT_THAT(audio.played(), ElementsAre("sounds/hum.mp3"));
    EXPECT_TRUE(audio.sounds().front().active);
    tick(20);
    EXPECT_FALSE(audio.sounds().front().active);
    EXPECT_THAT(news, IsEmpty());
}

TEST_F(SpineTest, DataIsReadOnceAndAMissingSkeletonGivesNull) {
    const auto reads = engine::FileSystem::instance().readCount();
    // Comparing addresses shows that both skeletons share one data object, not two equal ones.
    EXPECT_EQ(&Spine::create("snail")->getSkeleton().data(), &snail->getSkeleton().data());
    EXPECT_EQ(engine::FileSystem::instance().readCount(), reads);
    EXPECT_EQ(Spine::create("slug"), nullptr);
    EXPECT_EQ(problems().size(), 1u);
}

TEST_F(SpineTest, ReversingPlaysFromTheEndAndACopyCanBeBroughtIntoStep) {
    snail->setAnimation(0, "crawl", true);
    tick(40);
    Spine* copy = Spine::create({.classId = content.classOf("snail")});
    copy->getSkeletonNode().setTime(snail->getSkeletonNode().getTime());
    // 40 ticks are one lap of 30 and 10 ticks of the next, hence x = 10. The copy gets there by
    // its time alone, without a tick.
    EXPECT_NEAR(copy->getBonePosition("body").x, 10, 0.01);

    snail->reverseAnimation(0);
    tick(5);
    // Five ticks back from the end at 30. Reversing on the spot from 10 would have given 5.
    EXPECT_NEAR(snail->getBonePosition("body").x, 25, 0.01);
}

TEST_F(SpineTest, ItPlaysOnAfterBeingRemovedAndAddedAgain) {
    snail->setAnimation(0, "crawl", false);
    snail->removeFromParent();
    scene().addChild(snail);
    tick(30);
    EXPECT_EQ(snail->getBonePosition("body").x, 30);
}

TEST_F(SpineTest, ASlotChildFollowsItsSlotAlsoWhenNothingIsDrawn) {
    Node* seed = Node::create();
    EXPECT_FALSE(snail->addSlotChild("pocket", seed));
    ASSERT_TRUE(snail->addSlotChild("pouch", seed));
    snail->setPosition({100, 100});
    snail->setOpacity(128);
    snail->setAnimation(0, "crawl", false);
    tick(30);

    EXPECT_TRUE(seed->isRunning());
    // Crawl has moved body by 30 and the pouch sits 10 above it: (100 + 30, 100 + 10). The seed
    // takes the slot's turn and scale from a parent node, and its alpha is the product 128 * 0.5 =
    // 64.
    EXPECT_EQ(seed->convertToWorldSpace({0, 0}), Vec2(130, 110));
    EXPECT_EQ(seed->getParent()->getRotation(), 30);
    EXPECT_FLOAT_EQ(seed->getParent()->getScaleY(), 2);
    EXPECT_EQ(seed->getDisplayedColor().a, 64);

    EXPECT_EQ(snail->shiftSlotChild("pouch", Node::Cleanup::No), seed);
    EXPECT_FALSE(seed->isRunning());
    EXPECT_THAT(snail->getSlotChildren("pouch"), IsEmpty());
}

TEST_F(SpineTest, ARotationCanBeWrittenIntoACopyOfAnAnimation) {
    SkeletonAnimation& skeleton = snail->getSkeletonNode();
    skeleton.createAnimation("twirl", "crawl");
    const TrackEntry* entry = snail->setAnimation(0, "twirl", false);
    const Vec2 quarterTurn[] = {{0, 0}, {0.5f, 90}};
    skeleton.addRotateTimeline(*entry, "pouch", quarterTurn);
    skeleton.addRotateTimeline(*entry, "pouch", quarterTurn);
    tick(30);

    // The pouch's own 30 degrees plus the quarter turn. Two turns added up would give 210.
    EXPECT_NEAR(skeleton.findBone("pouch")->local.rotation, 120, 0.01);
    EXPECT_EQ(entry->duration(), 1) << "the second replaces the first";
    // Crawl keeps its length, since the rotation was written into the copy.
    EXPECT_EQ(snail->getAnimationDuration("crawl"), 0.5f);
}

}  // namespace
}  // namespace cc
