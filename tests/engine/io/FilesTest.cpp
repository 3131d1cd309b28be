/*
 * Tests the plain file functions that the layers above rest on: whole writes through a draft, the
 * removal of drafts that a killed write left, and reads that follow or refuse links. A write that
 * is cut short is made real by a child process with a limit on file sizes, so that the kill comes
 * from the system. The drafts are told apart by name first and then by what is at the name, so the
 * tests vary both and compare the folder's contents afterwards.
 */
#include "engine/io/Files.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "support/engine/EngineTest.h"
#include "support/files/OddFiles.h"
#include "support/files/TempDir.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

constexpr std::size_t kBigFile = 1 << 20;
/// Far less than a big file, so that the kill comes in the middle of its write.
constexpr rlim_t kKilledAfterBytes = 64 << 10;

/// As the game names what it writes whole: its history, and pictures.
bool isWrittenWhole(std::string_view file) {
    // removeDrafts() asks this of the name in front of the draft ending; the exact match on
    // LDA.json could not accept a draft's full name.
    return file == "LDA.json" || file.ends_with(".png");
}

std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    // The system lists a folder in no fixed order, so callers that expect several names must not
    // rely on their places.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    return names;
}

/// Writes the file in a child process that the system kills, as a file grows past its limit, in mid-write.
int writeAndBeKilled(const std::string& path, const std::string& bytes) {
    const pid_t child = ::fork();
    if (child == 0) {
        // SIGXFSZ dumps core by default, which a limit of zero prevents. The limits are set after
        // the fork, so the parent keeps its own.
        const rlimit noCore{0, 0};
        const rlimit shortFile{kKilledAfterBytes, kKilledAfterBytes};
        ::setrlimit(RLIMIT_CORE, &noCore);
        ::setrlimit(RLIMIT_FSIZE, &shortFile);
        // If the signal were ignored, as a child can inherit it, the write would fail with EFBIG
        // and the process would live on.
        std::signal(SIGXFSZ, SIG_DFL);
        writeFileAtomically(path, bytes);
        // Reached only when the write was not killed. The child leaves without the exit handlers
        // it shares with the parent, and the parent then gets 0 as the signal.
        std::_Exit(EXIT_SUCCESS);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

TEST(Drafts, AWriteKilledHalfWayLeavesTheOldFileAndADraftThatIsThenRemoved) {
    const support::TempDir home;
    const std::string path = home.write("LDA.json", "old");

    ASSERT_EQ(writeAndBeKilled(path, std::string(kBigFile, 'x')), SIGXFSZ);
    EXPECT_EQ(home.read("LDA.json"), "old");
    const std::vector<std::string> left = namesIn(home.path());
    ASSERT_THAT(left, UnorderedElementsAre("LDA.json", testing::StartsWith("LDA.json.draft-")));
    // The write is cut at the limit, so the draft holds exactly 65536 of the 1048576 bytes. Either
    // name may be listed first, hence the choice.
    EXPECT_EQ(std::filesystem::file_size(home.path(left[0] == "LDA.json" ? left[1] : left[0])), kKilledAfterBytes);

    EXPECT_EQ(removeDrafts(home.path(), isWrittenWhole), 1);
    EXPECT_THAT(namesIn(home.path()), ElementsAre("LDA.json"));
    EXPECT_TRUE(writeFileAtomically(path, "new"));
    EXPECT_EQ(home.read("LDA.json"), "new");
}

TEST(Drafts, OnlyThoseOfTheFilesWrittenWholeInTheFolderItselfAreRemoved) {
    const support::TempDir home;
    // A draft is a name that the predicate accepts, then ".draft-" and exactly six letters or
    // digits, with nothing after them. So five or seven characters, an underscore or a further
    // ".txt" keep a file, as does lying in a subfolder. Two of the fourteen qualify.
    const struct {
        const char* name;
        bool isDraft;
    } files[] = {
        {"LDA.json.draft-k3Jd9a", true},
        {"a.png.draft-000000", true},
        {"LDA.json", false},
        {"saved.db", false},
        {"saved.db-wal", false},
        {"LDA.json.Ab12Cd", false},
        {"notes.txt.draft-abc123", false},
        {"thesis.draft-final1", false},
        {"LDA.json.draft-abc123.txt", false},
        {"LDA.json.draft-abcde", false},
        {"LDA.json.draft-abcdefg", false},
        {"LDA.json.draft-ab_cde", false},
        {".draft-abcdef", false},
        {"sub/LDA.json.draft-abcdef", false},
    };
    for (const auto& file : files) home.write(file.name, "bytes");
    // "folder", "hard01" and "sym001" are six characters long, so these three names pass as
    // drafts; what keeps them is being a folder, a second name of another file, and a link.
    std::filesystem::create_directory(home.path("LDA.json.draft-folder"));
    const std::string precious = home.write("precious.png", "the player's own");
    std::filesystem::create_hard_link(precious, home.path("precious.png.draft-hard01"));
    std::filesystem::create_symlink(precious, home.path("linked.png.draft-sym001"));

    EXPECT_EQ(removeDrafts(home.path(), isWrittenWhole), 2);
    for (const auto& [name, isDraft] : files) EXPECT_EQ(home.has(name), !isDraft) << name;
    for (const auto* kept : {"LDA.json.draft-folder", "precious.png.draft-hard01", "linked.png.draft-sym001"})
        EXPECT_TRUE(home.has(kept)) << kept;
    EXPECT_EQ(home.read("precious.png"), "the player's own");
    EXPECT_EQ(removeDrafts(home.path("missing"), isWrittenWhole), 0);
}

TEST(Drafts, TwoThreadsWritingOneFileLeaveOneWholeVersionAndNoDraft) {
    constexpr int kWritesEach = 200;
    const support::TempDir home;
    const std::string path = home.path("LDA.json");
    // Each write is 65536 bytes of one letter, so a file mixed from both threads would show as two
    // letters, and a draft shared by both could make one of the writes fail.
    const auto writeOver = [&path](char letter) {
        for (int write = 0; write < kWritesEach; ++write)
            EXPECT_TRUE(writeFileAtomically(path, std::string(kBigFile / 16, letter)));
    };
    std::thread first(writeOver, 'a');
    std::thread second(writeOver, 'b');
    first.join();
    second.join();

    const std::string written = home.read("LDA.json");
    ASSERT_EQ(written.size(), kBigFile / 16);
    EXPECT_THAT(written, testing::AnyOf(std::string(kBigFile / 16, 'a'), std::string(kBigFile / 16, 'b')));
    EXPECT_THAT(namesIn(home.path()), ElementsAre("LDA.json"));
}

/// Things at the names of the game's files in the home that the game did not leave there, such as a link to a file
/// elsewhere: the player's, or another program's.
class OddFilesInTheHome : public support::EngineTest {
protected:
    static constexpr auto kSomebodys = "somebody else's";

    static std::string said(const support::OddFile& odd) { return fmt::format("it is {}", odd.what); }
    static std::filesystem::file_type typeAt(const std::string& path) {
        return std::filesystem::symlink_status(path).type();
    }

    support::TempDir home;
    support::TempDir elsewhere;
    // Declared after `elsewhere`, which must exist before the target can be written into it. The
    // target lies outside the home so that harm done through a link shows.
    const std::string target = elsewhere.write("history.json", kSomebodys);
};

TEST_F(OddFilesInTheHome, AreRefusedAtOnceUnreadAndSayWhatTheyAre) {
    for (const support::OddFile& odd : support::oddFiles()) {
        SCOPED_TRACE(odd.name);
        const std::string path = home.path(odd.name);
        odd.make(path, target);
        std::error_code error;
        EXPECT_FALSE(readFile(path, error, Links::Refuse));
        EXPECT_EQ(error.message(), said(odd));
    }
}

TEST_F(OddFilesInTheHome, StayWhereTheyAreWhenADamagedFileIsKeptAside) {
    for (const support::OddFile& odd : support::oddFiles()) {
        SCOPED_TRACE(odd.name);
        const std::string path = home.path(odd.name);
        // The first name for a copy is taken, though not by a regular file, so the next one must
        // be offered rather than the odd thing replaced.
        odd.make(path + ".unreadable", target);
        EXPECT_EQ(unreadableCopyName(path), path + ".unreadable-2");
    }
}

TEST_F(OddFilesInTheHome, OfTheNamesOfDraftsStayAndAreTold) {
    std::vector<std::string> paths;
    for (const support::OddFile& odd : support::oddFiles()) {
        // Padding to three digits gives "odd000", "odd001" and so on, six characters each, so the
        // names pass as drafts and the refusal rests on the kind of thing alone.
        paths.push_back(home.path(fmt::format("LDA.json.draft-odd{:03}", paths.size())));
        odd.make(paths.back(), target);
    }
    EXPECT_EQ(removeDrafts(home.path(), isWrittenWhole), 0);
    ASSERT_EQ(problems().size(), paths.size());
    for (std::size_t index = 0; index < paths.size(); ++index) {
        EXPECT_NE(typeAt(paths[index]), std::filesystem::file_type::not_found) << paths[index];
        // The folder is listed in no fixed order, so the message for a path is looked for among
        // all of them and not at the same index.
        EXPECT_THAT(problems(),
                    testing::Contains(HasSubstr(paths[index] + " as it is: " + said(support::oddFiles()[index]))));
    }
    EXPECT_EQ(elsewhere.read("history.json"), kSomebodys);
}

TEST(Files, ContentIsReadThroughLinksAndAFolderIsNoFile) {
    const support::TempDir content;
    const std::string shared = content.write("shared/a.txt", "shared");
    std::filesystem::create_symlink(shared, content.path("a.txt"));
    EXPECT_EQ(readFile(content.path("a.txt")), "shared");

    std::error_code error;
    EXPECT_FALSE(readFile(content.path("shared"), error));
    // The error matches the standard condition and still carries wording of its own, so callers
    // can test the one and log the other.
    EXPECT_EQ(error, std::errc::is_a_directory);
    EXPECT_EQ(error.message(), "it is a folder");
}

}  // namespace
}  // namespace engine
