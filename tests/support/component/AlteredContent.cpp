#include "support/component/AlteredContent.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <stdexcept>

#include "pack/Pack.h"
#include "pack/core/Files.h"
#include "pack/core/Manifest.h"
#include "support/files/Paths.h"

namespace support {

namespace fs = std::filesystem;

namespace {

std::string textOf(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::invalid_argument("the content has no " + path);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// Writes other bytes over a file that a build made in `folder`, for a test of damage that the compiler would refuse.
/// The inventory then gives the new size, so that the game doesn't take the file for one damaged on the disk, and the
/// next build makes the file again.
void writeOver(const std::string& folder, const std::string& path, std::string_view bytes) {
    auto manifest = pack::readManifest(folder);
    const auto entry = manifest.find(path);
    if (entry == manifest.end()) throw std::invalid_argument("the compiled content has no " + path);
    entry->second = pack::kUnfinished;
    pack::writeManifest(folder, manifest);
    pack::writeFile(fs::path(folder) / path, bytes);
    pack::writeInventory(folder, manifest);
}

/// So that a misspelt path fails the test, rather than change nothing.
void requireSource(const TempDir& sources, const std::string& file) {
    if (!fs::is_regular_file(sources.path(file))) throw std::invalid_argument("the content has no " + file);
}

}  // namespace

AlteredContent::AlteredContent(const Changes& changes) {
    const TempDir source;
    fs::copy(sourcePath("content"), source.path(), fs::copy_options::recursive);
    for (const std::string& file : changes.without) {
        requireSource(source, file);
        fs::remove(source.path(file));
    }
    for (const auto& [file, text] : changes.with) {
        requireSource(source, file);
        source.write(file, text);
    }

    // The compiler's notes come along, and tell it what it need not do again.
    fs::copy(buildPath("content"), out_.path(), fs::copy_options::recursive);
    pack::compileContent(source.path(), out_.path());
    for (const auto& [file, text] : changes.compiled) writeOver(out_.path(), file, text);
}

std::string AlteredContent::source(const std::string& file) {
    return textOf(sourcePath("content/" + file));
}

std::string AlteredContent::compiled(const std::string& file) {
    return textOf(buildPath("content/" + file));
}

std::string AlteredContent::edited(const std::string& text, const std::string& pattern,
                                   const std::string& replacement) {
    const std::regex expression(pattern);
    if (!std::regex_search(text, expression)) throw std::invalid_argument("nothing in the text matches " + pattern);
    return std::regex_replace(text, expression, replacement, std::regex_constants::format_first_only);
}

}  // namespace support
