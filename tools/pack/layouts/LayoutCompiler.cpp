/*
 * Registers the name of each form document in `declare`, then reads them all in `compile` and
 * writes both output files from the same list, so the two hold the same forms in the same order.
 */
#include "pack/layouts/LayoutCompiler.h"

#include "pack/layouts/FormReader.h"

namespace pack {
namespace {

constexpr auto kFolder = "layouts";

}  // namespace

void LayoutCompiler::declare(Build& build) {
    for (const Document& document : build.sources.loadFolder(kFolder)) {
        build.names.declare(NameKind::Form, document.name, document.root.where());
    }
}

void LayoutCompiler::compile(Build& build) {
    std::vector<layouts::Form> forms;
    for (const Document& document : build.sources.loadFolder(kFolder)) {
        forms.push_back(layouts::readForm(document, build));
    }
    // Without forms, neither file is added to the output.
    if (forms.empty()) return;
    build.output.add("UI/uiform.bin", layouts::writeFormFile(forms, build.names.all(NameKind::AnimationFile)));
    build.output.add("UI/uicontrol.bin", layouts::writeControlFile(forms));
}

}  // namespace pack
