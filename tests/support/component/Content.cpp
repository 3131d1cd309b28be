/*
 * Compiles source texts or a folder of the repository into a temporary folder and points the
 * engine's file system there. One constructor and mistakeIn share compileFiles, but mistakeIn
 * mounts nothing and turns the compiler's exception into text. The last two functions make fixture
 * data.
 */
#include "support/component/Content.h"

#include <fmt/core.h>

#include "engine/io/FileSystem.h"
#include "pack/Pack.h"
#include "pack/source/Text.h"
#include "support/files/Paths.h"

namespace support {
namespace {

void compileFiles(const SourceFiles& files, const TempDir& source, const TempDir& out) {
    for (const auto& [path, text] : files) source.write(path, text);
    pack::compileContent(source.path(), out.path());
}

}  // namespace

Content::Content(const SourceFiles& files) {
    // The temporary source folder lives until the end of this statement, long enough for the
    // compiler to read it.
    compileFiles(files, TempDir(), out_);
    mount();
}

Content::Content(const char* folder) {
    pack::compileContent(sourcePath(folder), out_.path());
    mount();
}

void Content::mount() const {
    engine::FileSystem::instance().setContentRoot(out_.path());
}

std::string mistakeIn(const SourceFiles& files) {
    // Declared outside the try block because the handler needs its path.
    const TempDir source;
    try {
        compileFiles(files, source, TempDir());
        return "";
    } catch (const pack::Mistake& mistake) {
        std::string message = mistake.what();
        const auto folder = source.path("");
        // Cuts the temporary folder out wherever it occurs, so that tests can compare messages
        // with paths that don't change from run to run.
        for (auto at = message.find(folder); at != message.npos; at = message.find(folder))
            message.erase(at, folder.size());
        return message;
    }
}

std::string plainPictures(const std::string& names, int side, const std::string& colour) {
    return fmt::format(R"(<svg><svg each="name in {0}" id="$name" viewBox="0 0 {1} {1}">)"
                       R"(<rect width="{1}" height="{1}" fill="{2}"/></svg></svg>)",
                       names, side, colour);
}

std::string fromHex(std::string_view hex) {
    std::string bytes;
    for (const std::string& digits : pack::words(hex)) {
        // Each pair of digits is a byte, so "024F" gives the same two bytes as "02 4F".
        for (std::size_t at = 0; at < digits.size(); at += 2) {
            bytes += static_cast<char>(std::stoi(digits.substr(at, 2), nullptr, 16));
        }
    }
    return bytes;
}

}  // namespace support
