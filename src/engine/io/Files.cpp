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

#include "engine/base/Log.h"
#include "engine/io/FileDescriptor.h"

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

/// A draft is a file that the write made itself, so it has no other name: a link is somebody's file.
bool isLoneFile(const std::filesystem::directory_entry& entry) {
    std::error_code unreadable;
    return std::filesystem::is_regular_file(entry.symlink_status(unreadable)) && entry.hard_link_count(unreadable) == 1;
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

std::optional<std::string> readFile(const std::string& path) {
    std::error_code unused;
    return readFile(path, unused);
}

std::optional<std::string> readFile(const std::string& path, std::error_code& error) {
    const auto fail = [&](int code) {
        error = std::error_code(code, std::generic_category());
        return std::nullopt;
    };
    // Without O_NONBLOCK, opening a pipe would wait for a writer.
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status {};
    if (!file || ::fstat(file.get(), &status) != 0) return fail(errno);
    if (!S_ISREG(status.st_mode)) return fail(EISDIR);

    std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t count = ::read(file.get(), bytes.data() + filled, bytes.size() - filled);
        if (count == 0) break;
        if (count < 0 && errno != EINTR) return fail(errno);
        if (count > 0) filled += static_cast<std::size_t>(count);
    }
    bytes.resize(filled);
    error.clear();
    return bytes;
}

std::string unreadableCopyName(const std::string& path) {
    std::string name = path + kUnreadableMark;
    for (int number = 2; ::access(name.c_str(), F_OK) == 0; ++number) {
        name = path + kUnreadableMark + "-" + std::to_string(number);
    }
    return name;
}

bool writeFileAtomically(const std::string& path, std::string_view bytes) {
    std::error_code reportedByTheOpenBelow;
    std::filesystem::create_directories(folderOf(path), reportedByTheOpenBelow);

    std::string draftPath = path;
    draftPath.append(kDraftMark).append(kDraftLetters);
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
        std::error_code unremovable;
        const bool isOurDraft = !file.empty() && isWrittenWhole(file) && isLoneFile(*entry);
        if (isOurDraft && fs::remove(entry->path(), unremovable)) ++removed;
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
