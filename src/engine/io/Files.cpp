#include "engine/io/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/io/FileDescriptor.h"
#include "engine/io/FileKind.h"

namespace engine {
namespace {

constexpr mode_t kFileMode = 0644;
constexpr std::string_view kDraftMark = ".draft-";
/// What `mkostemp` replaces with letters and digits of its choice.
constexpr std::string_view kDraftLetters = "XXXXXX";
constexpr auto kUnreadableMark = ".unreadable";

/// The name of the file that a draft of this name was written for; empty if it is not named as a draft.
std::string_view draftedFile(std::string_view name) {
    const auto mark = name.rfind(kDraftMark);
    if (mark == std::string_view::npos || mark == 0) return {};
    const std::string_view letters = name.substr(mark + kDraftMark.size());
    const bool isDraft = letters.size() == kDraftLetters.size() &&
                         std::ranges::all_of(letters, [](unsigned char letter) { return std::isalnum(letter); });
    return isDraft ? name.substr(0, mark) : std::string_view();
}

std::error_code systemError(int code) {
    return {code, std::generic_category()};
}

/// The things that stand where a regular file should, each by the type bits of its mode.
class FileTypeCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "file type"; }
    std::string message(int type) const override {
        return fmt::format("it is {}", describe(kindOfMode(static_cast<mode_t>(type))));
    }
    std::error_condition default_error_condition(int type) const noexcept override {
        if (S_ISDIR(static_cast<mode_t>(type))) return std::errc::is_a_directory;
        return {type, *this};
    }
};

const FileTypeCategory& fileTypeCategory() {
    static const FileTypeCategory category{};
    return category;
}

/// Removes a draft that a write cut short. Anything else of a draft's name stays: what is not a regular file, with a
/// line that says what it is, and a file with another link, which is somebody's.
bool removeDraft(const std::filesystem::directory_entry& entry) {
    const std::string path = entry.path().string();
    if (const std::error_code odd = oddFileAt(path)) {
        logWarning("left {} as it is: {}", path, odd.message());
        return false;
    }
    std::error_code error;
    if (entry.hard_link_count(error) != 1) return false;
    if (std::filesystem::remove(entry.path(), error)) return true;
    if (error) logWarning("cannot remove the draft {}: {}", path, error.message());
    return false;
}

bool writeAll(const FileDescriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.get(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

std::optional<std::string> readFile(const std::string& path, Links links) {
    std::error_code unused;
    return readFile(path, unused, links);
}

std::optional<std::string> readFile(const std::string& path, std::error_code& error, Links links) {
    const auto fail = [&](std::error_code why) {
        error = why;
        return std::nullopt;
    };
    const bool refusesLinks = links == Links::Refuse;
    // Looked at before it is opened, since opening a device or a FIFO is itself an act on it.
    if (refusesLinks) {
        if (const std::error_code odd = oddFileAt(path)) return fail(odd);
    }
    // Without O_NONBLOCK, opening a pipe would wait for a writer.
    const int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | (refusesLinks ? O_NOFOLLOW : 0);
    const FileDescriptor file(::open(path.c_str(), flags));
    // A link that was put there since the look.
    if (!file && errno == ELOOP && refusesLinks) return fail(notARegularFile(S_IFLNK));
    struct stat status {};
    if (!file || ::fstat(file.get(), &status) != 0) return fail(systemError(errno));
    if (!S_ISREG(status.st_mode)) return fail(notARegularFile(status.st_mode));

    std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t count = ::read(file.get(), bytes.data() + filled, bytes.size() - filled);
        if (count == 0) break;
        if (count < 0 && errno != EINTR) return fail(systemError(errno));
        if (count > 0) filled += static_cast<std::size_t>(count);
    }
    bytes.resize(filled);
    error.clear();
    return bytes;
}

std::error_code notARegularFile(mode_t type) {
    return {static_cast<int>(type & S_IFMT), fileTypeCategory()};
}

std::error_code oddFileAt(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) return errno == ENOENT ? std::error_code() : systemError(errno);
    return S_ISREG(status.st_mode) ? std::error_code() : notARegularFile(status.st_mode);
}

std::string unreadableCopyName(const std::string& path) {
    const auto isTaken = [](const std::string& name) {
        struct stat status {};
        return ::lstat(name.c_str(), &status) == 0;
    };
    std::string name = path + kUnreadableMark;
    for (int number = 2; isTaken(name); ++number) {
        name = path + kUnreadableMark + "-" + std::to_string(number);
    }
    return name;
}

bool writeFileAtomically(const std::string& path, std::string_view bytes) {
    std::error_code reportedByTheOpenBelow;
    std::filesystem::create_directories(folderOf(path), reportedByTheOpenBelow);

    std::string draftPath = path;
    draftPath.append(kDraftMark).append(kDraftLetters);
    // A name that no file had: the draft is made there, and the open fails on anything that stands there already, so
    // neither a link nor an older file at that name is ever followed or reused.
    const FileDescriptor draft(::mkostemp(draftPath.data(), O_CLOEXEC));
    if (draft && ::fchmod(draft.get(), kFileMode) == 0 && writeAll(draft, bytes) && ::fsync(draft.get()) == 0 &&
        std::rename(draftPath.c_str(), path.c_str()) == 0) {
        return true;
    }
    logError("cannot write {}: {}", path, std::strerror(errno));
    if (draft) ::unlink(draftPath.c_str());
    return false;
}

int removeDrafts(const std::string& folder, const std::function<bool(std::string_view file)>& isWrittenWhole) {
    namespace fs = std::filesystem;
    std::error_code error;
    int removed = 0;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        const std::string_view file = draftedFile(name);
        if (!file.empty() && isWrittenWhole(file) && removeDraft(*entry)) ++removed;
    }
    if (error && error != std::errc::no_such_file_or_directory) {
        logWarning("cannot look for the drafts of interrupted writes in {}: {}", folder, error.message());
    }
    if (removed > 0) logInfo("removed the drafts of {} interrupted writes from {}", removed, folder);
    return removed;
}

std::string folderOf(std::string_view path) {
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

std::string normalPath(std::string_view path) {
    return std::filesystem::path(path).lexically_normal().string();
}

}  // namespace engine
