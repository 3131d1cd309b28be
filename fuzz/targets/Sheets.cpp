/*
 * Loads the input as a sprite sheet, shows a sprite for every frame that it names, and takes the
 * sheet out of the cache again.
 */
#include "engine/io/PropertyList.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "fuzz/Inputs.h"
#include "fuzz/Sandbox.h"
#include "fuzz/Targets.h"

namespace fuzz {
namespace {

using namespace engine;

constexpr auto kPath = "plist/fuzzed.plist";

bool run(std::string_view input) {
    const Sandbox sandbox(input);
    sandbox.put(kPath, input);
    SpriteFrameCache& frames = SpriteFrameCache::instance();
    if (!frames.addSpriteFramesWithFile(kPath)) return false;

    // Parsed a second time to learn the names of the frames. The result is unwrapped unchecked,
    // because the cache has just accepted the same bytes.
    const PropertyList sheet = PropertyList::parse(input).value();
    for (const PropertyList& frame : sheet["frames"].children()) sandbox.show(Sprite::create(frame.key()));
    sandbox.tick();
    // The sprites are still in the scene at this point.
    frames.removeSpriteFramesFromFile(kPath);
    return true;
}

}  // namespace

const Target kSheets{"sheets", [] { return contentFiles("plist", ".plist"); }, run};

}  // namespace fuzz
