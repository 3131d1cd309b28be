/*
 * Reads a skeleton and its atlas from the input's two parts, and plays all that is in them on a
 * single node. The atlas is loaded first because the skeleton is read against it, and if either
 * fails the input is refused.
 */
#include "engine/skeleton/SkeletonNode.h"
#include "engine/skeleton/SkeletonReader.h"
#include "fuzz/Inputs.h"
#include "fuzz/Sandbox.h"
#include "fuzz/Targets.h"

namespace fuzz {
namespace {

using namespace engine::skeleton;

constexpr auto kAtlasPath = "EFFECT/fuzzed.atlas";
constexpr auto kSkeletonPath = "EFFECT/fuzzed.json";
constexpr std::size_t kLargestSeed = 12'000;
// No time at all, an ordinary frame, a slow one, a long jump, and a step backwards.
constexpr float kSteps[] = {0, 0.016f, 0.3f, 5, -0.7f};

/// Each of the smaller skeletons, with the first atlas that has its pictures.
Inputs seeds() {
    // Not used by name, but the loaders below need the file system that it sets up.
    const Sandbox sandbox;
    Inputs inputs;
    for (const std::string& atlasPath : contentPaths("EFFECT", ".atlas")) {
        const auto atlas = Atlas::load(atlasPath);
        for (const std::string& path : contentPaths("EFFECT", ".json")) {
            const std::string skeleton = contentFile(path);
            // The atlas is tested before it is dereferenced, and the size before the costlier
            // load. Each pair that loads gives a seed.
            if (atlas && skeleton.size() <= kLargestSeed && loadSkeleton(path, *atlas)) {
                inputs.push_back(joinParts({skeleton, contentFile(atlasPath)}));
            }
        }
    }
    return inputs;
}

void playThrough(SkeletonNode& node, const Animation& animation) {
    // Plays once and then loops. The steps reach 5.316 seconds before they turn back to 4.616, so
    // a shorter animation also passes from the first play into the second.
    node.setAnimation(0, animation.name, false);
    node.addAnimation(0, animation.name, true);
    for (const float seconds : kSteps) {
        node.advance(seconds);
        node.getSkeleton();
    }
}

bool run(std::string_view input) {
    const Sandbox sandbox(input);
    const auto [skeletonText, atlasText] = splitParts<2>(input);
    sandbox.put(kSkeletonPath, skeletonText);
    sandbox.put(kAtlasPath, atlasText);
    const auto atlas = Atlas::load(kAtlasPath);
    const auto data = atlas ? loadSkeleton(kSkeletonPath, *atlas) : nullptr;
    if (!data) return false;

    auto* node = engine::make<SkeletonNode>(data);
    sandbox.show(node);
    // Each skin replaces the one before it, so the animations run in the last.
    for (const Skin& skin : data->skins) node->setSkin(skin.name);
    for (const Animation& animation : data->animations) {
        playThrough(*node, animation);
        sandbox.tick();
    }
    return true;
}

}  // namespace

const Target kSkeletons{"skeletons", seeds, run};

}  // namespace fuzz
