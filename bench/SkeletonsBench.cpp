/*
 * Times one director tick over 81 skeleton nodes that share a single skeleton and loop its
 * animation. The scene is filled, made current and ticked once untimed before the loop starts.
 * Afterwards the last node's elapsed time tells whether the animations advanced at all, and it has
 * to be read before the engine is shut down.
 */
#include <benchmark/benchmark.h>

#include "engine/scene/Director.h"
#include "engine/skeleton/SkeletonNode.h"

namespace {

using namespace engine;
using namespace engine::skeleton;

constexpr int kBoardCells = 81;
constexpr int kBonesEach = 12;

std::shared_ptr<SkeletonData> swayingSkeleton() {
    auto data = std::make_shared<SkeletonData>();
    data->skins = {{"default"}};
    Animation& sway = data->animations.emplace_back(Animation{"sway", 1});
    for (int bone = 0; bone < kBonesEach; ++bone) {
        // Bone 0 gets parent -1 and bone 11 gets parent 10, so the bones form one chain, each with
        // a slot and a timeline of its own.
        data->bones.push_back({.parent = bone - 1});
        data->slots.push_back({.bone = bone});
        sway.timelines.push_back({Channel::Rotation, bone, {{0, 0}, {0.5f, 10, Ease::SineOut}, {1, 0, Ease::SineIn}}});
    }
    return data;
}

/// One undrawn tick of a board full of looping skeletons.
void undrawnBoard(benchmark::State& state) {
    Director& director = Director::instance();
    auto* scene = make<Scene>();
    const auto data = swayingSkeleton();
    for (int cell = 0; cell < kBoardCells; ++cell) {
        auto* node = make<SkeletonNode>(data);
        node->setAnimation(0, "sway", true);
        scene->addChild(node);
    }
    director.replaceScene(scene);
    director.tick();
    for ([[maybe_unused]] auto round : state) director.tick();
    if (static_cast<SkeletonNode&>(*scene->getChildren().back()).getElapsed() == 0)
        state.SkipWithError("nothing played");
    shutDown();
}
BENCHMARK(undrawnBoard)->Name("skeletons/undrawn_board")->Unit(benchmark::kMicrosecond);

}  // namespace
