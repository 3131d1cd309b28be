/*
 * Drives the process-wide file system object against real temporary folders and checks both what
 * its calls return and what they leave on disk. Content is looked up by name, in the root and then
 * along the search paths, and may be a link. In the home the rules are stricter: a write must stay
 * inside it and must not replace anything but a regular file. The tests share one instance, and
 * count on finding it without a home and with no reads counted.
 */
#include "engine/io/FileSystem.h"

#include <fmt/core.h>

#include <filesystem>

#include "support/engine/EngineTest.h"
#include "support/files/FullDisk.h"
#include "support/files/OddFiles.h"
#include "support/files/TempDir.h"

namespace engine {
namespace {

struct FileSystemTest : support::EngineTest {
    support::TempDir dir;
    FileSystem& files = FileSystem::instance();
};

TEST_F(FileSystemTest, LooksInTheContentRootAndThenAlongTheSearchPaths) {
    dir.write("a.txt", "root");
    dir.write("extra/a.txt", "extra");
    dir.write("extra/b.txt", "only extra");
    files.setContentRoot(dir.path());
    files.addSearchPath("extra");

    EXPECT_EQ(files.read("a.txt"), "root");
    EXPECT_EQ(files.read("b.txt"), "only extra");
    EXPECT_EQ(files.read(dir.path("extra/a.txt")), "extra");
    // A missing file, a folder and an empty name give no value, and none adds to the count below:
    // six reads are tried and three are counted.
    for (const char* notAFile : {"c.txt", "extra", ""}) EXPECT_FALSE(files.read(notAFile)) << notAFile;
    EXPECT_EQ(files.readCount(), 3u);
}

TEST_F(FileSystemTest, ReadsGoThroughTheReader) {
    dir.write("a.txt.part", "stored");
    files.setContentRoot(dir.path());
    // The reader calls readStored(), since read() would come straight back to the reader.
    files.setReader([&](const std::string& path) { return files.readStored(path + ".part"); });
    EXPECT_EQ(files.read("a.txt"), "stored");

    files.setReader({});
    EXPECT_FALSE(files.read("a.txt"));
}

TEST_F(FileSystemTest, WritesOnlyInsideTheHome) {
    EXPECT_FALSE(files.write("early.txt", "x"));
    ASSERT_TRUE(files.setHome(dir.path("home")));

    EXPECT_TRUE(files.write(files.home() + "pictures/a.png", "new"));
    EXPECT_EQ(dir.read("home/pictures/a.png"), "new");
    // This path begins with the home's text yet leads out of it, and the next one shares the
    // home's name but not its folder.
    EXPECT_FALSE(files.write(files.home() + "../escaped.txt", "x"));
    EXPECT_FALSE(files.write(dir.path("home-next-door/a.txt"), "x"));
    EXPECT_FALSE(dir.has("escaped.txt"));
}

TEST_F(FileSystemTest, AFailedWriteLeavesTheOldFileAndNothingElse) {
    files.setHome(dir.path());
    dir.write("a.txt", "old");

    // The comma keeps the full disk alive for just this expression: it is made before the write
    // and gone before the checks below.
    EXPECT_FALSE((support::FullDisk(), files.write("a.txt", "new")));
    EXPECT_EQ(dir.read("a.txt"), "old");
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(dir.path())), 1);
    EXPECT_THAT(problems(), testing::ElementsAre(testing::HasSubstr("a.txt")));
}

TEST_F(FileSystemTest, AFileInTheHomeIsOnlyTheOneAtItsName) {
    ASSERT_TRUE(files.setHome(dir.path("home")));
    const std::string target = dir.write("elsewhere/a.png", "somebody else's");
    for (const support::OddFile& odd : support::oddFiles()) {
        SCOPED_TRACE(odd.name);
        const std::string path = files.home() + std::string(odd.name) + ".png";
        odd.make(path, target);
        // The type is taken without following a link, so the last check in the loop sees a link
        // replaced by a file.
        const auto type = std::filesystem::symlink_status(path).type();

        EXPECT_FALSE(files.exists(path));
        EXPECT_FALSE(files.read(path));
        EXPECT_FALSE(files.write(path, "new"));
        EXPECT_THAT(problems(), testing::Contains(testing::HasSubstr(fmt::format("{}: it is {}", path, odd.what))));
        EXPECT_EQ(std::filesystem::symlink_status(path).type(), type);
    }
    EXPECT_EQ(dir.read("elsewhere/a.png"), "somebody else's");
    EXPECT_FALSE(dir.has("elsewhere/a.png.missing"));
}

TEST_F(FileSystemTest, ContentMayBeALink) {
    const std::string shared = dir.write("shared/a.txt", "shared");
    std::filesystem::create_directory(dir.path("content"));
    std::filesystem::create_symlink(shared, dir.path("content/a.txt"));
    files.setContentRoot(dir.path("content"));
    ASSERT_TRUE(files.setHome(dir.path("home")));

    EXPECT_EQ(files.read("a.txt"), "shared");
    EXPECT_EQ(files.read(dir.path("content/a.txt")), "shared");
}

}  // namespace
}  // namespace engine
