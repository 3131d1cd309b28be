#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <filesystem>
#include <string>

#include "server/OpenBeneath.h"
#include "support/files/TempDir.h"

namespace {

using engine::FileDescriptor;

constexpr int kOpened = 0;
constexpr int kReading = O_RDONLY | O_NONBLOCK | O_CLOEXEC;

TEST(ServerOpenBeneath, OpensWhatIsBeneathTheFolderAndNothingThatALinkLeadsOutToEitherWay) {
    const support::TempDir data;
    data.write("folder/small.png", "png");
    data.write("folder/sub/deep.png", "png");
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
            errno = 0;
            const FileDescriptor file = openIn(folder.get(), name, kReading);
            EXPECT_EQ(file ? kOpened : errno, error);
        }
    }
}

}  // namespace
