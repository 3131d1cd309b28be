#pragma once

#include <map>
#include <string>

#include "support/files/TempDir.h"

namespace support {

/// The texts of source files by their paths below content/.
using SourceFiles = std::map<std::string, std::string>;

/// A small content folder, put through the real compiler. The engine's files are pointed at the result, so that a
/// test loads it with the real readers. A mistake in the sources fails the test.
///
///     support::Content content({{"tables/goods.yaml", "id: 0\ncolumns: {count: int}\nrows: [[3]]"}});
class Content {
public:
    explicit Content(const SourceFiles& files);
    explicit Content(std::initializer_list<SourceFiles::value_type> files) : Content(SourceFiles(files)) {}
    /// Compiles a folder of the repository, such as "tests/component/fixture".
    explicit Content(const char* folder);

    /// The compiled files.
    const TempDir& out() const { return out_; }
    /// Points the engine at the compiled files again, as is needed after `engine::shutDown()`.
    void mount() const;

private:
    TempDir out_;
};

/// What the compiler says about these sources, as "tables/goods.yaml:3: ..."; empty if it accepts them.
std::string mistakeIn(const SourceFiles& files);

/// The source of plain square pictures with these names (separated by spaces), for fixtures that only need some.
std::string plainPictures(const std::string& names, int side = 16, const std::string& colour = "#fff");

/// The bytes that a text such as "00 02 4F 4B" spells.
std::string fromHex(std::string_view hex);

}  // namespace support
