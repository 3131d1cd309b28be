#include "server/OpenBeneath.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <deque>
#include <string_view>
#include <vector>

namespace server {
namespace {

/// As many links as the system follows in one name before it takes them for a loop.
constexpr int kMostLinksFollowed = 40;
/// How often the system's resolution is tried while renames elsewhere on the machine disturb it, before the walk,
/// which they can't disturb, takes over.
constexpr int kResolutionAttempts = 4;
/// A step of a walk is only looked at, as it is, whatever it is: a link is not followed, a FIFO is not waited for.
constexpr int kStepFlags = O_PATH | O_NOFOLLOW | O_CLOEXEC;
constexpr std::string_view kHere = ".";
constexpr std::string_view kUp = "..";

long resolveBeneath(int folder, const std::string& name, int flags) {
    // Magic links, as in /proc, lead anywhere.
    open_how how{.flags = static_cast<__u64>(flags), .mode = 0, .resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS};
    return syscall(SYS_openat2, folder, name.c_str(), &how, sizeof how);
}

/// Errors of a system that has no way to resolve beneath a folder, or of a sandbox that refuses it.
bool isResolutionUnavailable(int error) {
    return error == ENOSYS || error == EPERM || error == EACCES;
}

engine::FileDescriptor failure(int error) {
    errno = error;
    return {};
}

/// The walk of one name, step by step, beneath `folder`.
class Walk {
public:
    Walk(int folder, std::string_view name) : folder_(folder) { putFirst(name); }

    engine::FileDescriptor open(int flags) {
        while (!steps_.empty()) {
            const std::string step = std::move(steps_.front());
            steps_.pop_front();
            if (step == kHere) {
                if (steps_.empty()) return engine::FileDescriptor(openat(current(), ".", flags));
            } else if (step == kUp) {
                // The folder that the walk came down from, whatever its name is now.
                if (reached_.empty()) return failure(EXDEV);
                reached_.pop_back();
            } else if (const int error = take(step, flags); error != 0) {
                return failure(error);
            }
            if (opened_) return std::move(opened_);
        }
        return failure(ENOENT);
    }

private:
    int current() const { return reached_.empty() ? folder_ : reached_.back().get(); }

    /// Puts the steps of `name` before those that are left. A name that ends in a slash, or in a step that stays or
    /// goes up, names a folder: it ends in a step that stays there.
    void putFirst(std::string_view name) {
        std::vector<std::string> steps;
        std::string_view last;
        for (std::string_view rest = name; !rest.empty();) {
            last = rest.substr(0, rest.find('/'));
            rest.remove_prefix(std::min(rest.size(), last.size() + 1));
            if (!last.empty() && last != kHere) steps.emplace_back(last);
        }
        if (name.ends_with('/') || last == kHere || last == kUp) steps.emplace_back(kHere);
        steps_.insert(steps_.begin(), steps.begin(), steps.end());
    }

    /// One step down from where the walk is: the error, or 0.
    int take(const std::string& step, int flags) {
        engine::FileDescriptor found(openat(current(), step.c_str(), kStepFlags));
        struct stat status {};
        if (!found || fstat(found.get(), &status) != 0) return errno;
        if (S_ISLNK(status.st_mode)) return follow(found);
        if (!steps_.empty()) {
            if (!S_ISDIR(status.st_mode)) return ENOTDIR;
            reached_.push_back(std::move(found));
            return 0;
        }
        return openLast(step, flags);
    }

    /// The link's target takes its place, from the folder that holds it.
    int follow(const engine::FileDescriptor& link) {
        if (++linksFollowed_ > kMostLinksFollowed) return ELOOP;
        char target[PATH_MAX];
        const ssize_t size = readlinkat(link.get(), "", target, sizeof target);
        if (size < 0) return errno;
        if (static_cast<std::size_t>(size) == sizeof target) return ENAMETOOLONG;
        const std::string_view text(target, static_cast<std::size_t>(size));
        if (text.starts_with('/')) return EXDEV;
        putFirst(text);
        return 0;
    }

    /// What the name ends in, opened as the caller asked. It may have become a link since the step looked at it: then
    /// it is followed.
    int openLast(const std::string& step, int flags) {
        engine::FileDescriptor file(openat(current(), step.c_str(), flags | O_NOFOLLOW));
        const bool isNowALink = file ? isLink(file) : errno == ELOOP;
        if (!file && !isNowALink) return errno;
        if (!isNowALink) {
            opened_ = std::move(file);
            return 0;
        }
        if (++linksFollowed_ > kMostLinksFollowed) return ELOOP;
        steps_.push_front(step);
        return 0;
    }

    static bool isLink(const engine::FileDescriptor& file) {
        struct stat status {};
        return fstat(file.get(), &status) == 0 && S_ISLNK(status.st_mode);
    }

    int folder_;
    std::deque<std::string> steps_;
    /// The folders that the walk has come down through, beneath `folder_`, the deepest last.
    std::vector<engine::FileDescriptor> reached_;
    engine::FileDescriptor opened_;
    int linksFollowed_ = 0;
};

}  // namespace

engine::FileDescriptor openBeneath(int folder, const std::string& name, int flags) {
    for (int attempt = 0; attempt < kResolutionAttempts; ++attempt) {
        const long opened = resolveBeneath(folder, name, flags);
        if (opened >= 0) return engine::FileDescriptor(static_cast<int>(opened));
        if (errno != EAGAIN) break;
    }
    if (errno == EAGAIN || isResolutionUnavailable(errno)) return walkBeneath(folder, name, flags);
    return {};
}

engine::FileDescriptor walkBeneath(int folder, const std::string& name, int flags) {
    // An absolute name would not be taken relative to the folder.
    if (name.starts_with('/')) return failure(EXDEV);
    // The system takes no longer name as a whole, however short its steps are, and the walk answers as it would.
    if (name.size() >= PATH_MAX) return failure(ENAMETOOLONG);
    return Walk(folder, name).open(flags);
}

}  // namespace server
