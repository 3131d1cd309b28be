/*
 * Checks how AnimationCache finds and reads animation files, which the tests write into a
 * temporary folder that serves as content root. The cases cover the choice of atlas, the numbering
 * and boxes of a skeleton's side file, and actor files, which become clips. The files must be
 * written before the cache is asked for them. Broken input is tried as well, and has to end in a
 * refusal or in data that a player can run.
 */
#include "component/cache/AnimationCache.h"

#include "component/animation/ClipAniPlayer.h"
#include "component/cache/AnimationData.h"
#include "component/cache/SpineAnimationData.h"
#include "engine/io/FileSystem.h"
#include "engine/nodes/Sprite.h"
#include "support/component/Content.h"
#include "support/engine/EngineTest.h"

namespace cc {
namespace {

using engine::Rect;
using engine::Vec2;
using support::fromHex;

constexpr auto kActor =
    "00 01 0005 612E706E67 01 0001 62 "                   // one image "a.png" with the suit "b"
    "0001 00 0001 0002 0010 0008 "                        // a module of 16x8
    "0001 07 0000 0000 0001 00000000 "                    // the editor's block
    "0001 00 00 01 0000 0001 "                            // a sequence of one layer
    "0001 06 0000 0003 0004 0000 0000 0000 0000 "         // a part at (3, 4), mirrored and turned by 90, with effect 0
    "0001 00 01 0000 0001 "                               // an action of one frame
    "0001 0000 0009 0000 0000 05 0000 FFFF 0000 0000 "    // the frame: base value 1 is 9; 5 ticks
    "0001 0002 0007 0001 0003 0001 0002 0003 0004 "       // custom value 2 is 7; zone 3
    "0001 0001 FFFE FFFE 0002 0004 0000 0000 0001 0001 "  // a collision box and an attack box
    "0001 0102030405 "                                    // a trailing entry
    "0001 000A 000000C8 00000064 80FF0000";               // an effect: 10 degrees, 2x1, half red

class AnimationFiles : public support::EngineTest {
protected:
    AnimationFiles() {
        engine::FileSystem::instance().setContentRoot(folder.path());
        folder.write("EFFECT/bee.json", R"({"bones": [{"name": "root"}]})");
        folder.write("EFFECT/insects.atlas", R"({"pages": []})");
        // Bee stands under two atlases, so the later line decides. The list with an empty name
        // between its commas and the line ends with \r must both be read correctly.
        folder.write("EFFECT/atlas.map", "birds:bee\r\ninsects:ant,,bee\r\nnone:fly\r\n");
    }

    support::TempDir folder;
    AnimationCache& cache = AnimationCache::instance();
};

TEST_F(AnimationFiles, AnAtlasIsASkeletonsOwnOrElseTheLastThatTheMapNames) {
    // The file is empty and still found, ahead of the insects atlas that the map gives for ant.
    folder.write("EFFECT/ant.atlas", "");
    EXPECT_EQ(cache.findAtlas("bee"), "EFFECT/insects.atlas");
    EXPECT_EQ(cache.findAtlas("ant"), "EFFECT/ant.atlas");
    // The map does name an atlas for fly, but there is no such file, so the answer is empty.
    EXPECT_EQ(cache.findAtlas("fly"), "");
}

TEST_F(AnimationFiles, ASideFileNumbersAnimationsAndGivesThemBoxes) {
    const std::string side =
        fromHex("0001 0001 67 0001 0001 73 0007  0001 0002 676F 0000 0000 0001 0002 FFFE FFFF 0002 0001");
    folder.write("ANIMATION/bee.sp", side);
    const auto bee = cache.getSpineAnimationDataBy("bee");
    ASSERT_TRUE(bee);
    EXPECT_EQ(bee->getActionNameByIndex(0), "go");
    EXPECT_EQ(bee->getActionNameByIndex(1), "");
    EXPECT_EQ(bee->getAttackBox(0), (Rect{0, 0, 1, 2}));
    EXPECT_EQ(bee->getCollisionBox(0), (Rect{-2, -1, 4, 2}));

    // One missing byte at the end discards everything: the actions read before are gone as well,
    // not kept beside a failed load.
    bee->loadActions(folder.write("short.sp", side.substr(0, side.size() - 1)));
    EXPECT_EQ(bee->getActionCount(), 0);
}

TEST_F(AnimationFiles, AnActorFileIsReadAndComesBeforeASkeleton) {
    // Bee now has a skeleton, a side file and an actor file at once, and the actor file decides
    // the type.
    folder.write("ANIMATION/bee.sp", "");
    folder.write("ANIMATION/bee.actor", fromHex(kActor));
    EXPECT_EQ(cache.typeOf("bee"), AniPlayerType::Clip);
    const auto bee = cache.getAnimationDataBy("bee");
    ASSERT_TRUE(bee);
    EXPECT_EQ(bee->getKeyFrameBaseData(0, 0, 1), 9);
    // A base value that the frame does not set is nullopt, which callers can tell from a stored 0.
    EXPECT_EQ(bee->getKeyFrameBaseData(0, 0, 0), std::nullopt);
    EXPECT_EQ(bee->getKeyFrameCustomData(0, 0, 2), 7);
    EXPECT_EQ(bee->getKeyFrameCustomZoneData(0, 0, 3), (Rect{1, 2, 3, 4}));
    // Action 5 and frame 5 lie past the one action and one frame of the file, and a box is still
    // returned.
    EXPECT_EQ(bee->getCollisionBox(5, 5), (Rect{-2, -2, 4, 6}));
}

TEST_F(AnimationFiles, AFlippedClipMirrorsItsPartsAndWearsItsSuit) {
    folder.write("ANIMATION/bee.actor", fromHex(kActor));
    ClipAniPlayer* bee = ClipAniPlayer::create("bee", {});
    std::string image;
    bee->setI18nFunc([&image](const std::string& path) { return image = path; }, "");
    bee->setSuitChange(0, 0);
    bee->setFlippedX(true);
    scene().addChild(bee);
    tick();

    const auto& sprite = dynamic_cast<engine::Sprite&>(*bee->getChildren().front());
    EXPECT_EQ(image, "vfs/b.png");
    // The part is mirrored in the file already, so the player's flip cancels it. The part's 90 and
    // the effect's 10 degrees add up to 100, and the flip turns the sign.
    EXPECT_FALSE(sprite.isFlippedX());
    EXPECT_EQ(sprite.getRotation(), -100);
    // Turned by 90, the 16x8 module is 8 wide and 16 high, so from (3, 4) its centre is (3 + 4, 4
    // + 8) = (7, 12). Both signs are then reversed. The effect's 2x1 stretch falls on the sprite's
    // y for the same quarter turn.
    EXPECT_EQ(sprite.getPosition(), Vec2(-7, -12));
    EXPECT_EQ(sprite.getScaleXY(), Vec2(1, 2));
    EXPECT_EQ(sprite.getDisplayedColor(), (engine::Rgba{255, 0, 0, 128}));
}

TEST_F(AnimationFiles, AShortActorFileIsRefusedAndADamagedOneNeverCrashes) {
    const std::string whole = fromHex(kActor);
    // Tries each shorter prefix, from the empty file on, and each single byte replaced. In the
    // high byte of a 16-bit count, 7F turns 1 into 32513, which must not be trusted as a size.
    for (std::size_t at = 0; at < whole.size(); ++at) {
        EXPECT_FALSE(AnimationData::createWithFileName(folder.write("short", whole.substr(0, at)))) << at;
        std::string damaged = whole;
        damaged[at] = '\x7F';
        // Damaged data may still load, since some bytes are plain values. Such a clip joins the
        // scene, and the ticks after the loop run them all.
        if (const auto data = AnimationData::createWithFileName(folder.write("damaged", damaged))) {
            add<ClipAniPlayer>(data, AnimationID{});
        }
    }
    tick(10);
}

}  // namespace
}  // namespace cc
