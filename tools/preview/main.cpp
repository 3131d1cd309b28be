/*
 * Command line tool that draws skeletons' stills into a PNG. main() reads the options and points
 * the file system at the content, run() fills a StripSheet by name, and save() draws it off screen
 * and writes the picture. The content root must be set before the first skeleton is loaded.
 */
#include <CLI/CLI.hpp>

#include <cmath>

#include "component/resources/FileEncryptManager.h"
#include "engine/base/Log.h"
#include "engine/io/FileSystem.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/platform/OffscreenScreen.h"
#include "engine/scene/Viewport.h"
#include "preview/StripSheet.h"

namespace {

using namespace engine;

constexpr Rgba kBackground{111, 143, 122};

bool save(const preview::StripSheet& sheet, const std::string& path) {
    // Rounded up, so that a sheet 812.4 wide gets 813 pixels and loses nothing at its edge.
    const Size size{std::ceil(sheet.size().width), std::ceil(sheet.size().height)};
    // A row adds at least its title's height, so a height of 0 means that no row was made.
    if (size.height == 0 || std::max(size.width, size.height) > PixelSize::kMaxSide) {
        logError("{}", size.height == 0 ? "nothing matches" : "too much for one picture: choose less, or zoom out");
        return false;
    }
    Viewport::instance().setFrameSize(size);
    if (!OffscreenScreen::open()) return false;

    Renderer& renderer = Renderer::instance();
    renderer.drawFrame(Rect::at({0, 0}, size), [&] {
        ColorLayer::create(kBackground, size)->visit(renderer, {});
        // The sheet hangs down from y = 0. Raised by its height, a sheet 500 high fills 0 to 500,
        // with its first title at the top.
        sheet.node().visit(renderer, Transform::translation({0, size.height}));
    });
    if (renderer.screenshot().savePng(path)) return true;
    logError("{}: can't be written", path);
    return false;
}

// Stops at the first skeleton that fails, and then writes no picture, even if others were added
// before it.
bool run(const std::vector<std::string>& skeletons, const preview::StripOptions& options, const std::string& out) {
    preview::StripSheet sheet(options);
    for (const std::string& skeleton : skeletons) {
        if (sheet.add(skeleton)) continue;
        logError("no skeleton \"{}\"{}", skeleton, options.skin.empty() ? "" : " with that skin");
        return false;
    }
    return save(sheet, out);
}

}  // namespace

int main(int argc, char** argv) {
    std::string content;
    std::vector<std::string> skeletons;
    std::string out = "preview.png";
    preview::StripOptions options;

    CLI::App app("Draws frames of skeletons' animations, and their skins, into one picture.", "thistledown-preview");
    app.add_option("CONTENT", content, "The compiled content")->required()->check(CLI::ExistingDirectory);
    app.add_option("SKELETON", skeletons, "The skeletons' names")->required();
    app.add_option("-o,--out", out, "The PNG file to write")->capture_default_str();
    app.add_option("--animations", options.animations, "Only those that match these patterns");
    app.add_option("--skin", options.skin, "The skin to animate");
    // At least 2, because StripSheet divides by one less than this.
    app.add_option("--frames", options.frames, "Frames for each animation")
        ->check(CLI::Range(2, 120))
        ->capture_default_str();
    app.add_option("--zoom", options.zoom, "The scale")->check(CLI::Range(0.05, 16.0));
    // The range applies to a value that is given; the default of 0, which fits the cell to its
    // row, stays possible by leaving the option out.
    app.add_option("--cell", options.cell, "A frame's side; by default all that moves fits")
        ->check(CLI::Range(1, 4096));
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& helpRequest) {
        return app.exit(helpRequest);
    } catch (const CLI::Error& error) {
        logError("{}", error.what());
        return EXIT_FAILURE;
    }

    FileSystem::instance().setContentRoot(content);
    cc::FileEncryptManager::active();
    const bool saved = run(skeletons, options, out);
    // Reached after a failure too, and only once run() has returned and its sheet is destroyed.
    shutDown();
    return saved ? EXIT_SUCCESS : EXIT_FAILURE;
}
