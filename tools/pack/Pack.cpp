#include "pack/Pack.h"

#include <memory>
#include <vector>

#include "pack/actions/ActionCompiler.h"
#include "pack/art/ArtCompiler.h"
#include "pack/art/SvgReader.h"
#include "pack/core/Compiler.h"

namespace pack {
namespace {

std::vector<std::unique_ptr<Compiler>> makeCompilers() {
    std::vector<std::unique_ptr<Compiler>> compilers;
    compilers.push_back(std::make_unique<ArtCompiler>());
    compilers.push_back(std::make_unique<ActionCompiler>());
    return compilers;
}

}  // namespace

Report compileContent(const std::string& sourceFolder, const std::string& outputFolder) {
    Build build{.sources = Sources(sourceFolder)};
    build.gallery = readArt(build.sources);

    const auto compilers = makeCompilers();
    for (const auto& compiler : compilers) compiler->declare(build);
    for (const auto& compiler : compilers) compiler->compile(build);
    build.sources.rejectUnknownKeys();
    return build.output.writeTo(outputFolder);
}

}  // namespace pack
