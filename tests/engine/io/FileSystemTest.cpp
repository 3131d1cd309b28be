#include "engine/io/FileSystem.h"

#include <filesystem>

#include "support/engine/EngineTest.h"
#include "support/files/FullDisk.h"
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
    for (const char* notAFile : {"c.txt", "extra", ""}) EXPECT_FALSE(files.read(notAFile)) << notAFile;
    EXPECT_EQ(files.readCount(), 3u);
}

TEST_F(FileSystemTest, ReadsGoThroughTheReader) {
    dir.write("a.txt.part", "stored");
    files.setContentRoot(dir.path());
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
    EXPECT_FALSE(files.write(files.home() + "../escaped.txt", "x"));
    EXPECT_FALSE(files.write(dir.path("home-next-door/a.txt"), "x"));
    EXPECT_FALSE(dir.has("escaped.txt"));
}

TEST_F(FileSystemTest, AFailedWriteLeavesTheOldFileAndNothingElse) {
    files.setHome(dir.path());
    dir.write("a.txt", "old");

    EXPECT_FALSE((support::FullDisk(), files.write("a.txt", "new")));
    EXPECT_EQ(dir.read("a.txt"), "old");
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(dir.path())), 1);
    EXPECT_THAT(problems(), testing::ElementsAre(testing::HasSubstr("a.txt")));
}

}  // namespace
}  // namespace engine
