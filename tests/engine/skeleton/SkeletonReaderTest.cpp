/*
 * Checks that atlas and skeleton files load into data that poses correctly, and that a bad file
 * yields nothing but one problem line. The fixture writes texts into a temporary folder that
 * serves as content root, and loads them from there. The malformed skeletons are made from the
 * good one by swapping a single piece of text, so both constants are tied to the tables and
 * numbers in the tests.
 */
#include "engine/skeleton/SkeletonReader.h"

#include <fmt/core.h>

#include "engine/io/FileSystem.h"
#include "engine/render/Image.h"
#include "engine/skeleton/Skeleton.h"
#include "support/engine/EngineTest.h"
#include "support/files/TempDir.h"

namespace engine::skeleton {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// The region omits y and its page, so the reader has to fill in both.
constexpr auto kAtlas = R"({"pages": ["page.png"], "regions": {"leaf": {"x": 8, "width": 8, "height": 4}}})";
constexpr auto kSkeleton = R"({
    "bones": [{"name": "root", "rotation": 90}, {"name": "arm", "parent": "root", "x": 10}],
    "slots": [{"name": "hand", "bone": "arm", "attachment": "open"}],
    "skins": [{"name": "default", "attachments": [{"slot": "hand", "name": "open", "region": "leaf", "x": 1}]}],
    "events": [{"name": "fall"}],
    "animations": [{"name": "wave", "duration": 1, "events": [{"time": 1, "name": "fall"}],
        "timelines": [{"target": "arm", "channel": "x", "keys": [[0, 0], [1, 20, "quad_in"]]}]}]})";

class SkeletonFiles : public support::EngineTest {
protected:
    SkeletonFiles() {
        FileSystem::instance().setContentRoot(folder.path());
        // The atlas names its page without a folder and is itself written to fx, so the page has
        // to lie there too.
        folder.write("fx/page.png", Image({16, 16}).encodePng());
    }

    std::optional<Atlas> atlas(const std::string& text, const std::string& name = "a") {
        folder.write("fx/" + name, text);
        return Atlas::load("fx/" + name);
    }

    // A refused atlas makes value throw, so a problem in kAtlas does not pass for one in the
    // skeleton.
    std::shared_ptr<SkeletonData> skeleton(const std::string& text, const std::string& name, float scale = 1) {
        folder.write(name, text);
        return loadSkeleton(name, atlas(kAtlas).value(), scale);
    }

    support::TempDir folder;
};

TEST_F(SkeletonFiles, AHandWrittenFileIsPosedAtItsScale) {
    const auto data = skeleton(kSkeleton, "s", 2);
    ASSERT_TRUE(data);
    Skeleton pose(*data);
    pose.apply(*data->findAnimation("wave"), 0.5f);
    pose.updateWorld();

    // Halfway through, quad_in gives 20 * 0.25 = 5, so arm is at 10 + 5 = 15 along the root,
    // doubled by the scale to 30.
    EXPECT_NEAR(pose.findBone("arm")->worldPosition().y, -30, 0.001) << "a quarter turn clockwise points down";
    const Quad& quad = pose.attachmentOf(*pose.findSlot("hand"))->quad;
    // The 8 by 4 region becomes 16 by 8, centred on the doubled offset of 2: left is 2 - 8 = -6
    // and top is 4. The quad leaves out the bone's rotation.
    EXPECT_EQ(quad.topLeft.position, Vec2(-6, 4));
    // On the 16-pixel page the region spans x from 8 to 16 and y from 0 to 4.
    EXPECT_EQ(quad.topLeft.texCoord, Vec2(0.5f, 0));
    EXPECT_EQ(quad.bottomRight.texCoord, Vec2(1, 0.25f));
}

TEST_F(SkeletonFiles, AMalformedSkeletonGivesOneLineThatNamesIt) {
    // Each sound text must occur in kSkeleton, where the first occurrence is replaced; otherwise
    // replace throws. Naming arm as its own parent is an unknown bone, and the attachment channel
    // looks for a slot called arm, which does not exist.
    const struct {
        std::string sound, broken, complaint;
    } cases[] = {
        {"]}]}]}", "", "not a skeleton"},
        {R"("bones")", R"("b")", "no bones"},
        {R"("parent": "root")", R"("parent": "arm")", "unknown bone"},
        {R"("slot": "hand")", R"("slot": 3)", "unknown slot"},
        {R"("region": "leaf")", R"("region": "twig")", "no region"},
        {R"("region": "leaf")", R"("clip": [1, 2])", "too few corners"},
        {R"("channel": "x")", R"("channel": "attachment")", "unknown slot"},
        {"[0, 0]", "[2, 0]", "out of order"},
        {"[0, 0]", "7", "no time"},
        {"quad_in", "wobbly", "ease"},
        {R"([{"name": "fall"}])", "{}", "unknown event"},
    };
    for (const auto& [sound, broken, complaint] : cases) {
        std::string text = kSkeleton;
        const auto before = problems().size();
        // The number keeps the names distinct, so a complaint can be matched to its own case.
        const std::string name = fmt::format("broken{}.json", before);
        EXPECT_FALSE(skeleton(text.replace(text.find(sound), sound.size(), broken), name)) << broken;
        ASSERT_EQ(problems().size(), before + 1) << broken;
        EXPECT_THAT(problems().back(), AllOf(HasSubstr(name), HasSubstr(complaint)));
    }
}

TEST_F(SkeletonFiles, AMalformedAtlasIsRefused) {
    // In turn: a list instead of an object, a page whose picture is absent, and a region with no
    // page to lie on.
    EXPECT_FALSE(atlas("[]", "list"));
    EXPECT_FALSE(atlas(R"({"pages": ["gone.png"]})", "lost"));
    EXPECT_FALSE(atlas(R"({"pages": [], "regions": {"a": {"width": 1, "height": 1}}})", "pageless"));
    EXPECT_EQ(problems().size(), 3u);
}

}  // namespace
}  // namespace engine::skeleton
