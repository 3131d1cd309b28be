/*
 * Checks the change of scenes by state number and the configuration that ties class ids to names.
 * A state change shows only after a tick, so the tests tick before they look at the running scene.
 * The configuration is read once from bytes written by hand and once from compiled content.
 */
#include "component/cache/AnimationCache.h"
#include "component/scene/GameStateManager.h"
#include "component/scene/SceneCommonDataManager.h"
#include "support/component/Content.h"
#include "support/engine/EngineTest.h"

namespace {

using Scenes = support::EngineTest;

engine::Scene* sceneNamed(const std::string& name) {
    auto* scene = engine::Scene::create();
    scene->setName(name);
    return scene;
}

TEST_F(Scenes, AStateRunsTheSceneOfItsLatestCreator) {
    auto& states = cc::GameStateManager::instance();
    states.regiterGameState(3, [] { return sceneNamed("old map"); });
    states.regiterGameState(3, [] { return sceneNamed("map"); });
    states.regiterGameState(4, [] { return nullptr; });
    EXPECT_TRUE(states.setGameState(3));
    // A creator that gives no scene and a number without a creator are both refused, and neither
    // disturbs the change to 3 that is still waiting.
    EXPECT_FALSE(states.setGameState(4));
    EXPECT_FALSE(states.setGameState(5));
    tick();
    EXPECT_EQ(scene().getName(), "map");

    // The function gets the scene that the creator made and returns the one to run in its place,
    // as a transition would.
    states.setGameState(3, false, [](engine::Scene* next) { return sceneNamed("fade to " + next->getName()); });
    tick();
    EXPECT_EQ(scene().getName(), "fade to map");
}

TEST_F(Scenes, TheConfigurationNamesClassesAndAdditivePictures) {
    const support::TempDir folder;
    const auto bytes = support::fromHex(
        "00 01 00 02 00 03 00 04  00 02  01 00 00 00 00 01 61  00 01 02 03 00 01 62 "  // classes "a" and "b"
        "00 01  00 01 78  00 00  00 00  00 00 "
        "00 02  00 01 67 01  00 01 68 00");  // "g" is additive, "h" is not
    auto& config = cc::SceneCommonDataManager::instance();
    config.initWithFile(folder.write("scene.config", bytes));
    // A class id is the place in the list, counted from 0; ids outside it give an empty name.
    EXPECT_EQ(config.getAniFileNameByClassID(1), "b");
    EXPECT_EQ(config.getAniFileNameByClassID(2), "");
    EXPECT_EQ(config.getAniFileNameByClassID(-1), "");
    EXPECT_EQ(config.getClassIDByAniFileName("b"), 1);
    // Pictures are asked for with "vfs/" in front but stored without it, so the bare "g" is not
    // found.
    EXPECT_TRUE(config.isImageNeedBlendAdditive("vfs/g"));
    EXPECT_FALSE(config.isImageNeedBlendAdditive("g") || config.isImageNeedBlendAdditive("vfs/h"));

    // One missing byte at the end voids the whole file, and what the earlier file had loaded is
    // gone as well.
    config.initWithFile(folder.write("scene.config", bytes.substr(0, bytes.size() - 1)));
    EXPECT_EQ(config.getAniFileNameByClassID(0), "");
    EXPECT_FALSE(config.isImageNeedBlendAdditive("vfs/g"));
    EXPECT_EQ(problems().size(), 1u);
}

TEST_F(Scenes, ACompiledSkeletonIsFoundByItsClassId) {
    const support::Content content(
        {{"art/a.svg", support::plainPictures("dot")},
         {"skeletons/a.yaml", "each n in 2 3: {s$n: {slots: {a: dot}, animations: {go: {length: $n}}}}"}});
    cc::SceneCommonDataManager::instance().initWithFile("Scene/scene.config");
    // The skeletons s2 and s3 get the ids 0 and 1 in order, so id 1 has the length 3. It has one
    // animation, and index 1 gives -1.
    EXPECT_EQ(cc::AnimationCache::instance().getSpineAnimationDurationBy(1, 0), 3);
    EXPECT_EQ(cc::AnimationCache::instance().getSpineAnimationDurationBy(1, 1), -1);
}

}  // namespace
