/*
 * Compiles a folder of source content into an output folder by running a fixed list of compilers
 * over one shared Build. They read from its sources and gallery and leave their results in its
 * output, which is written out at the very end.
 */
#include "pack/Pack.h"

#include <memory>
#include <vector>

#include "pack/actions/ActionCompiler.h"
#include "pack/art/ArtCompiler.h"
#include "pack/art/FontCompiler.h"
#include "pack/art/SvgReader.h"
#include "pack/core/Compiler.h"
#include "pack/layouts/LayoutCompiler.h"
#include "pack/levels/LevelCompiler.h"
#include "pack/maps/MapCompiler.h"
#include "pack/package/PackageCompiler.h"
#include "pack/particles/ParticleCompiler.h"
#include "pack/skeletons/SkeletonCompiler.h"
#include "pack/sounds/SoundCompiler.h"
#include "pack/tables/TableCompiler.h"
#include "pack/tutorials/TutorialCompiler.h"

namespace pack {
namespace {

// The order of this list is the order of both passes in compileContent().
std::vector<std::unique_ptr<Compiler>> makeCompilers() {
    std::vector<std::unique_ptr<Compiler>> compilers;
    compilers.push_back(std::make_unique<ArtCompiler>());
    compilers.push_back(std::make_unique<FontCompiler>());
    compilers.push_back(std::make_unique<SoundCompiler>());
    compilers.push_back(std::make_unique<TableCompiler>());
    compilers.push_back(std::make_unique<SkeletonCompiler>());
    compilers.push_back(std::make_unique<TutorialCompiler>());
    compilers.push_back(std::make_unique<LevelCompiler>());
    compilers.push_back(std::make_unique<MapCompiler>());
    compilers.push_back(std::make_unique<ActionCompiler>());
    compilers.push_back(std::make_unique<LayoutCompiler>());
    compilers.push_back(std::make_unique<ParticleCompiler>());
    compilers.push_back(std::make_unique<PackageCompiler>());  // last: it looks at what the others made
    return compilers;
}

}  // namespace

Report compileContent(const std::string& sourceFolder, const std::string& outputFolder) {
    Build build{.sources = Sources(sourceFolder)};
    // Read ahead of both passes, so that the gallery is there for every compiler.
    build.gallery = readArt(build.sources);

    const auto compilers = makeCompilers();
    // All declare before any compiles, so a compiler can count on what a later one in the list has
    // declared. The same objects serve both passes and may keep state between them.
    for (const auto& compiler : compilers) compiler->declare(build);
    for (const auto& compiler : compilers) compiler->compile(build);
    // Comes before the writing, so that if it throws, writeTo() is never reached.
    build.sources.rejectUnknownKeys();
    return build.output.writeTo(outputFolder);
}

}  // namespace pack
