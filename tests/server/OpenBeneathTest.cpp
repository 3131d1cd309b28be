/*
 * Checks that a name opened relative to a folder never leads out of it, through "..", a link or an
 * absolute path. The same table of names goes through both openBeneath and walkBeneath, which must
 * agree on each result and errno. Two more tests are for the walk alone: one moves folders away
 * while it climbs back through them, the other leaves it few descriptors for a deep name.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>

#include "server/OpenBeneath.h"
#include "support/files/TempDir.h"

namespace {

using namespace std::chrono_literals;
using engine::FileDescriptor;

constexpr int kOpened = 0;
// Without O_NONBLOCK, opening the FIFO to read would wait for a writer that never comes, and the
// test would hang.
constexpr int kReading = O_RDONLY | O_NONBLOCK | O_CLOEXEC;
/// Far more folders than a walk keeps open.
constexpr int kDepth = 150;

std::string repeated(std::string_view part, int times) {
    std::string whole;
    for (int time = 0; time < times; ++time) whole += part;
    return whole;
}

TEST(ServerOpenBeneath, OpensWhatIsBeneathTheFolderAndNothingThatALinkLeadsOutToEitherWay) {
    const support::TempDir data;
    data.write("folder/small.png", "png");
    data.write("folder/sub/deep.png", "png");
    const std::string deep = repeated("d/", kDepth);
    data.write("folder/" + deep + "deep.png", "png");
    data.write("outside.txt", "outside");
    const auto link = [&](const std::string& target, const std::string& name) {
        std::filesystem::create_symlink(target, data.path("folder/" + name));
    };
    link("small.png", "alias.png");
    link("../outside.txt", "out.png");
    link(data.path("outside.txt"), "absolute.png");
    link("..", "up");
    link("sub/../small.png", "up-and-back.png");
    link("sub/../../outside.txt", "up-and-out.png");
    link("loop.png", "loop.png");
    link("sub", "sub-link");
    ASSERT_EQ(mkfifo(data.path("folder/fifo.png").c_str(), S_IRUSR | S_IWUSR), 0);
    const FileDescriptor folder(open(data.path("folder").c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    ASSERT_TRUE(folder);

    const std::string outside = data.path("outside.txt");
    // Short steps that add up to more than the system takes as one name.
    const auto longerThanAPath = [](const std::string& file) {
        std::string name;
        while (name.size() < PATH_MAX) name += "./";
        return name + file;
    };
    // What counts is where the steps lead, not that they go up: 150 folders down and 150 up is the
    // folder itself, so "small.png" opens from there, while a 151st step up is refused with EXDEV.
    // A trailing slash asks for a folder, hence ENOTDIR for a picture.
    const struct {
        std::string name;
        int error;
    } cases[] = {
        {"small.png", kOpened},
        {"sub/deep.png", kOpened},
        {"alias.png", kOpened},
        {"fifo.png", kOpened},
        {"missing.png", ENOENT},
        {"out.png", EXDEV},
        {"absolute.png", EXDEV},
        {"up/outside.txt", EXDEV},
        {"../outside.txt", EXDEV},
        {"sub/../../outside.txt", EXDEV},
        {outside, EXDEV},
        {"up-and-back.png", kOpened},
        {"up-and-out.png", EXDEV},
        {"sub-link/deep.png", kOpened},
        {"sub/./deep.png", kOpened},
        {"sub/", kOpened},
        {"sub/..", kOpened},
        {"small.png/", ENOTDIR},
        {"sub-link/", kOpened},
        {"alias.png/", ENOTDIR},
        {deep + "deep.png", kOpened},
        {deep + repeated("../", kDepth) + "small.png", kOpened},
        {deep + repeated("../", kDepth / 2) + repeated("d/", kDepth / 2) + "deep.png", kOpened},
        {deep + repeated("../", kDepth + 1) + "outside.txt", EXDEV},
        {deep + repeated("../", kDepth) + "sub/", kOpened},
        {"loop.png", ELOOP},
        {"", ENOENT},
        {std::string(NAME_MAX + 1, 'a'), ENAMETOOLONG},
        {longerThanAPath("small.png"), ENAMETOOLONG},
    };
    const struct {
        const char* way;
        FileDescriptor (*open)(int, const std::string&, int);
    } ways[] = {{"resolved by the system", &server::openBeneath}, {"walked", &server::walkBeneath}};
    for (const auto& [way, openIn] : ways) {
        for (const auto& [name, error] : cases) {
            SCOPED_TRACE(testing::Message() << way << ": " << name);
            // Cleared so that an error left by an earlier case can't pass for this one's.
            errno = 0;
            const FileDescriptor file = openIn(folder.get(), name, kReading);
            EXPECT_EQ(file ? kOpened : errno, error);
        }
    }
}

TEST(ServerOpenBeneath, WalksBackUpPastTheFoldersThatItKeepsOpenNeverAboveTheFolderWhileTheyAreMovedOutOfIt) {
    constexpr auto kSwapping = 1s;
    // More folders than a walk keeps open, each gone back up through, and one step more, to the one that holds them.
    constexpr int kDepth = 8;
    const support::TempDir data;
    data.write("folder/p/a/" + repeated("d/", kDepth) + "x.txt", "x");
    data.write("folder/p/secret.txt", "inside");
    data.write("outside/a/" + repeated("d/", kDepth) + "x.txt", "x");
    data.write("outside/secret.txt", "outside");
    const FileDescriptor folder(open(data.path("folder").c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    ASSERT_TRUE(folder);
    // Eight steps up lead from the deepest folder to `a`, and the ninth to the folder that holds
    // it: `p`, whose secret says "inside". If `a` has been moved by then, its own ".." is the
    // outside folder, and a walk that trusted it would read "outside".
    const std::string name = "p/a/" + repeated("d/", kDepth) + repeated("../", kDepth + 1) + "secret.txt";

    int opened = 0;
    int outside = 0;
    {
        // The walk's `a` goes out of the folder, and another comes in its place, as fast as a loop can swap them.
        const std::jthread swapping([&](const std::stop_token& stop) {
            const std::string inside = data.path("folder/p/a");
            const std::string out = data.path("outside/a");
            // After a stop the loop still undoes a swap that is in place, so both trees end where
            // they began. RENAME_EXCHANGE swaps in one step, so neither name is ever absent.
            for (bool isSwapped = false; !stop.stop_requested() || isSwapped; isSwapped = !isSwapped)
                ASSERT_EQ(renameat2(AT_FDCWD, inside.c_str(), AT_FDCWD, out.c_str(), RENAME_EXCHANGE), 0);
        });
        for (const auto end = std::chrono::steady_clock::now() + kSwapping; std::chrono::steady_clock::now() < end;) {
            const FileDescriptor file = server::walkBeneath(folder.get(), name, kReading);
            // A walk may fail while folders move under it. Only an opened file is judged, and the
            // count proves that some were.
            if (!file) continue;
            ++opened;
            char text[16] = {};
            if (read(file.get(), text, sizeof text - 1) > 0 && std::string_view(text) == "outside") ++outside;
        }
    }
    EXPECT_GT(opened, 0);
    EXPECT_EQ(outside, 0);
}

/// Lets the process open only `spare` descriptors more, until it ends.
class FewDescriptors {
public:
    explicit FewDescriptors(int spare) {
        getrlimit(RLIMIT_NOFILE, &before_);
        // The system gives the lowest descriptor that is free.
        const int lowestFree = ::open("/", O_PATH | O_CLOEXEC);
        close(lowestFree);
        rlimit few = before_;
        // The limit is one more than the highest descriptor allowed: with 5 the lowest free and 16
        // to spare it is 21, which leaves 5 to 20. Only the soft limit changes, so the destructor
        // can raise it again without privileges.
        few.rlim_cur = static_cast<rlim_t>(lowestFree + spare);
        setrlimit(RLIMIT_NOFILE, &few);
    }
    ~FewDescriptors() { setrlimit(RLIMIT_NOFILE, &before_); }
    FewDescriptors(const FewDescriptors&) = delete;
    FewDescriptors& operator=(const FewDescriptors&) = delete;

private:
    rlimit before_{};
};

TEST(ServerOpenBeneath, WalksANameOfAnyDepthWithAFewDescriptors) {
    // Far fewer than the 150 folders of the name, so a walk that kept each one open would run out.
    constexpr int kSpareDescriptors = 16;
    const support::TempDir data;
    const std::string deep = repeated("d/", kDepth);
    data.write("folder/small.png", "png");
    data.write("folder/" + deep + "deep.png", "png");
    const FileDescriptor folder(open(data.path("folder").c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    ASSERT_TRUE(folder);

    // Made after the files and the folder's descriptor, and so destroyed before them: the limit is
    // back to normal when the deep tree is removed.
    const FewDescriptors few(kSpareDescriptors);
    for (const std::string& name : {deep + "deep.png", deep + repeated("../", kDepth) + "small.png"}) {
        SCOPED_TRACE(name.substr(0, 8));
        errno = 0;
        const FileDescriptor file = server::walkBeneath(folder.get(), name, kReading);
        EXPECT_TRUE(file) << std::strerror(errno);
    }
}

}  // namespace
