/*
 * Compiles short skeleton sources written in YAML and checks them by posing the result, or by the
 * complaint that a faulty source gives. An AnimationContent has to be made first in a test and
 * stay alive, because poseAt() loads the skeleton "s" by name from it. The pose tests then read
 * bones and slots at chosen times, while the two mistake tests only need the text from
 * support::mistakeIn(). One test compiles the real motion library from the source tree, so an edit
 * of that file can fail here.
 */
#include <fmt/core.h>

#include "component/animation/SkeletonAnimation.h"
#include "pack/core/Files.h"
#include "pack/source/Text.h"
#include "pack/source/Yaml.h"
#include "support/component/AnimationContent.h"
#include "support/engine/EngineTest.h"
#include "support/files/Paths.h"

namespace pack {
namespace {

using engine::Vec2;
using engine::skeleton::Skeleton;
using support::AnimationContent;
using testing::HasSubstr;

// The helpers take names and times only, so a test reads as a list of moments and the values
// expected there.
class SkeletonSource : public support::EngineTest {
protected:
    /// The skeleton "s" at a moment of one of its animations.
    static const Skeleton& poseAt(const std::string& animation, float time) {
        // A new node for each call, so no pose carries over from the moment asked for before. The
        // animation doesn't loop: a time past its end shows the end and not the start.
        auto* node = cc::SkeletonAnimation::createWithFile("s");
        node->setAnimation(0, animation, false)->setTime(time);
        return node->getSkeleton();
    }

    // Looks up a bone by the name of a slot, since each slot of these sources gets a bone called
    // the same.
    static float xAt(const std::string& animation, float time, const std::string& bone = "a") {
        return poseAt(animation, time).findBone(bone)->local.x;
    }

    // A slot without a picture has no attachment, which reads as false here. The slot itself has
    // to exist, as the result of findSlot() is dereferenced unchecked.
    static bool shows(const Skeleton& pose, const std::string& slot) { return pose.attachmentOf(*pose.findSlot(slot)); }
};

// The motion "go" runs x from 0 to its target within one second, so the expected values can be
// worked out by hand. "fan" takes its target from its place among the slots that b* matches: index
// 0 of 2 gives 0 * 100 + 2 = 2, index 1 gives 102.
TEST_F(SkeletonSource, MotionsAreTimedChainedAndSpreadOverTheirTargets) {
    const AnimationContent content(R"(
templates:
  go(to=10): {x: 0 0 | 1 $to}
  fan(index, count): go(to=$(index * 100 + count))
s:
  slots: {a: red, b1: red, b2: red}
  animations:
    chained: {a: go + go(at=2 to=40 time=2)}
    repeated: {a: {do: go, repeat: 3, time: .5}}
    staggered: {b*: fan(stagger=1)}
    stepped: {a: {move: 0 1 1 | 1 5 5 step}}
)");
    // In "chained" the first go holds 10 until the second starts at 2; that one takes 2 seconds to
    // 40, so at 3 it is halfway, at 20. In "staggered" b2 starts one second after b1, so 1.5 is
    // halfway to its 102, which is 51. A "step" keeps the old value up to its key: still 1 at 0.9,
    // and 5 at 1.
    const struct {
        std::string animation, bone;
        float time, x;
    } cases[] = {
        {"chained", "a", 0.5f, 5},   {"chained", "a", 1.9f, 10}, {"chained", "a", 3, 20},
        {"repeated", "a", 1.25f, 5}, {"staggered", "b1", 1, 2},  {"staggered", "b2", 1.5f, 51},
        {"stepped", "a", 0.9f, 1},   {"stepped", "a", 1, 5},
    };
    for (const auto& [animation, bone, time, x] : cases)
        EXPECT_NEAR(xAt(animation, time, bone), x, 0.01) << animation << time;
    // Three passes of half a second each make 1.5. The pose itself doesn't matter here; it is only
    // the way to the data.
    EXPECT_EQ(poseAt("repeated", 0).data().findAnimation("repeated")->duration, 1.5f);
}

// Moving the chip is enough to show it: "break" keys its x and never its picture. "stand" leaves
// it out, so it stays hidden although its parent is keyed.
TEST_F(SkeletonSource, AHiddenSlotShowsOnlyInAnimationsThatKeyIt) {
    const AnimationContent content(R"(
s:
  slots: {chip: {picture: red, hidden: true, parent: body}, body: blue}
  animations:
    stand: {body: {y: 3}}
    break: {chip: {x: 5}, body: {picture: 1 none | 2 green}}
)");
    EXPECT_FALSE(shows(poseAt("stand", 0), "chip"));
    EXPECT_TRUE(shows(poseAt("break", 0), "chip"));
    // Before its first picture key a slot shows its own picture: the body is there at 0, gone at 1
    // and back at 2.
    EXPECT_TRUE(shows(poseAt("break", 0), "body"));
    EXPECT_FALSE(shows(poseAt("break", 1), "body"));
    EXPECT_TRUE(shows(poseAt("break", 2), "body"));
}

// Without a pivot a picture hangs from the origin of its viewBox. The stem reaches 5 to the left
// of it and 10 below it; a size of 20 doubles the width of 10, which puts the lower left corner at
// (-10, -20), with y upwards.
TEST_F(SkeletonSource, APictureHangsFromItsOriginOrPivotAndSkinsFollowAPattern) {
    const AnimationContent content(R"(
s:
  slots: {a: {picture: stem, size: 20}, b: {picture: red, pivot: 0 -10}}
  skins: {goal_*: {b: goals/*}}
  animations: {stand: ~}
)",
                                   {{"art/goals.svg", support::plainPictures("goals/1 goals/2")},
                                    {"art/stem.svg", R"(<svg><svg id="stem" viewBox="-5 -30 10 40"/></svg>)"}});
    const Skeleton& pose = poseAt("stand", 0);
    EXPECT_EQ(pose.attachmentOf(*pose.findSlot("a"))->quad.bottomLeft.position, Vec2(-10, -20));
    // The pivot lies 10 below the middle of the square, so its lower edge sits at height 0 instead
    // of below the bone.
    EXPECT_EQ(pose.attachmentOf(*pose.findSlot("b"))->quad.bottomLeft.position, Vec2(-10, 0));
    // The pattern finds goals/1 and goals/2 and makes goal_1 and goal_2; the third skin is there
    // without being named in the source.
    EXPECT_EQ(pose.data().skins.size(), 3u);
    EXPECT_TRUE(pose.data().findSkin("goal_2"));
}

// Writes an animation for each template in the library, so a new motion is covered without any
// change here. The two slots that a* matches give motions that depend on index or count more than
// one target.
TEST_F(SkeletonSource, EveryMotionOfTheLibraryCompiles) {
    const std::string library = readFile(support::sourcePath("content/skeletons/_motions.yaml"));
    std::string source = "s:\n  slots: {a1: red, a2: red}\n  animations:\n";
    const Value file = parseYaml(library, {});
    const Value motions = file["templates"];
    for (const auto& motion : motions.entries()) {
        // A key may carry parameters, and only the name before the bracket is used: "go(to=10)"
        // would give the line "go: {a*: go}". Each motion therefore has to compile with its
        // defaults alone.
        source += fmt::format("    {0}: {{a*: {0}}}\n", words(motion.key.text(), "(").front());
    }
    // The generated source refers to the motions by name, so the library is passed along as a file
    // of its own.
    EXPECT_EQ(support::mistakeIn(AnimationContent::withSquares(source, {{"skeletons/_motions.yaml", library}})), "");
}

// Each case is one line of a skeleton with a single mistake in it. The times in the complaints
// follow from "go", which lasts 1 second: a second go at .5 meets a channel driven until 1, and a
// length of .5 ends too early.
TEST_F(SkeletonSource, AMistakeIsReportedAtItsLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"slots: {a: purple}", "purple"},
        {"slots: {a: {picture: red, colour: 3}}", "unknown key \"colour\""},
        {"slots: {a: {parent: b}, b: {parent: a}}", "hangs from itself"},
        {"slots: {a: {clip: 0 0 9 0 1 1 0 9}}", "convex"},
        {"skins: {x: {nose: red}}", "no \"nose\" to replace"},
        {"animations: {x: {nose: go}}", "no slot is called \"nose\""},
        {"animations: {x: {root: fly}}", "unknown motion \"fly\""},
        {"animations: {x: {root: go(far=1)}}", "no parameter \"far\""},
        {"animations: {x: {root: go + go(at=.5)}}", "already driven until 1"},
        {"animations: {x: {root: {z: 1}}}", "unknown channel"},
        {"animations: {x: {root: {x: 1 0 | .5 2}}}", "back in time"},
        {"animations: {x: {root: {x: 0 0 | 1 2 wobbly}}}", "neither a number nor an ease"},
        {"animations: {x: {root: {move: 0 0 | 1 2}}}", "wrong number of values"},
        {"animations: {x: {root: {tint: ff0000}}}", "the root has no tint"},
        {"animations: {x: {root: go, length: .5}}", "goes on until 1"},
        {"animations: {x: {sounds: 0 sounds/nil.mp3}}", "unknown sound"},
        {"frames: {x: red}", "PICTURE TICKS"},
    };
    for (const auto& [line, complaint] : cases) {
        const auto files = AnimationContent::withSquares("templates: {go: {x: 0 0 | 1 1}}\ns:\n  " + line);
        EXPECT_THAT(support::mistakeIn(files), testing::AllOf(HasSubstr("all.yaml:3: "), HasSubstr(complaint))) << line;
    }
}

}  // namespace
}  // namespace pack
