#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "pack/Pack.h"
#include "pack/art/ContactSheet.h"
#include "pack/art/SvgReader.h"
#include "pack/core/Files.h"

namespace {

void compile(const std::string& source, const std::string& out) {
    const auto report = pack::compileContent(source, out);
    fmt::print(stderr, "{} files written, {} unchanged, {} removed\n", report.written, report.unchanged,
               report.removed);
}

void writeContactSheet(const std::string& source, const std::string& out, const pack::ContactSheetOptions& options) {
    pack::Sources sources(source);
    pack::writeFile(out, pack::drawContactSheet(pack::readArt(sources), options).png());
}

}  // namespace

int main(int argc, char** argv) {
    std::string source, out;
    pack::ContactSheetOptions sheet;

    CLI::App app("Compiles the game's content into the files that it reads.", "thistledown-pack");
    app.add_option("SOURCE", source, "The folder of sources")->required();
    app.add_option("OUT", out, "The folder to fill; with --contact-sheet, the PNG file to write")->required();
    auto* contactSheet =
        app.add_option("--contact-sheet", sheet.patterns,
                       "Only draw the pictures whose name or source file matches a pattern, side by side");
    app.add_option("--zoom", sheet.zoom, "The contact sheet's scale")
        ->check(CLI::Range(0.05, 16.0))
        ->needs(contactSheet);
    app.add_option("--background", sheet.background, "The contact sheet's colour")->needs(contactSheet);

    try {
        app.parse(argc, argv);
        if (*contactSheet) {
            writeContactSheet(source, out, sheet);
        } else {
            compile(source, out);
        }
        return EXIT_SUCCESS;
    } catch (const CLI::Success& helpRequest) {
        return app.exit(helpRequest);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
