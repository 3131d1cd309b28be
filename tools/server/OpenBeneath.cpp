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
/// The last step of a name that ends in a slash after a name: no step of a name is empty.
constexpr std::string_view kFolderEnd;
/// How many of the folders that a walk has come down through it keeps open at most: the deepest, which steps up go
/// back to without a walk down again, while a few walks at once take little of the descriptors that are kept for them.
constexpr std::size_t kHeldFolders = 4;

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

/// The walk of one name, step by step, beneath `folder`. It keeps open only the deepest few of the folders that it
/// has come down through, however deep the name goes: a step up past those opens the way down again from `folder`.
class Walk {
public:
    Walk(int folder, std::string_view name) : folder_(folder) { putFirst(name, isFolderName(name)); }

    engine::FileDescriptor open(int flags) {
        while (!steps_.empty()) {
            const std::string step = std::move(steps_.front());
            steps_.pop_front();
            if (step == kHere) {
                if (steps_.empty()) return engine::FileDescriptor(openat(current(), ".", flags));
            } else if (step == kUp) {
                if (const int error = goUp(); error != 0) return failure(error);
            } else if (const int error = take(step, flags); error != 0) {
                return failure(error);
            }
            if (opened_) return std::move(opened_);
        }
        return failure(ENOENT);
    }

private:
    /// A folder that the walk has come down through, as it was then.
    struct Passed {
        std::string name;
        dev_t device;
        ino_t inode;
    };

    int current() const { return held_.empty() ? folder_ : held_.back().get(); }

    /// A name that ends in a slash names a folder, which is opened as the system opens it: from the folder that holds
    /// it, with no need to search it.
    static bool isFolderName(std::string_view name) { return name.ends_with('/'); }

    /// Puts the steps of `name` before those that are left. A name that ends in a step that stays or goes up names a
    /// folder that the walk has searched: it ends in a step that stays there. One that `endsAsFolder` after a name
    /// ends in kFolderEnd, if nothing is left after it.
    void putFirst(std::string_view name, bool endsAsFolder) {
        std::vector<std::string> steps;
        std::string_view last;
        for (std::string_view rest = name; !rest.empty();) {
            last = rest.substr(0, rest.find('/'));
            rest.remove_prefix(std::min(rest.size(), last.size() + 1));
            if (!last.empty() && last != kHere) steps.emplace_back(last);
        }
        if (last == kHere || last == kUp)
            steps.emplace_back(kHere);
        else if (endsAsFolder && steps_.empty())
            steps.emplace_back(kFolderEnd);
        steps_.insert(steps_.begin(), steps.begin(), steps.end());
    }

    /// Whether the step just taken from the steps is the last that names something, and that must be a folder.
    bool isFolderLeft() const { return steps_.size() == 1 && steps_.front() == kFolderEnd; }

    /// One step down from where the walk is: the error, or 0.
    int take(const std::string& step, int flags) {
        engine::FileDescriptor found(openat(current(), step.c_str(), kStepFlags));
        struct stat status {};
        if (!found || fstat(found.get(), &status) != 0) return errno;
        if (S_ISLNK(status.st_mode)) return follow(found);
        if (steps_.empty()) return openLast(step, flags);
        if (!S_ISDIR(status.st_mode)) return ENOTDIR;
        if (isFolderLeft()) {
            steps_.clear();
            return openLast(step, flags | O_DIRECTORY);
        }
        goDown(step, std::move(found), status);
        return 0;
    }

    void goDown(const std::string& step, engine::FileDescriptor folder, const struct stat& status) {
        passed_.push_back({step, status.st_dev, status.st_ino});
        held_.push_back(std::move(folder));
        if (held_.size() > kHeldFolders) held_.pop_front();
    }

    /// Back to the folder that the walk came down from, whatever its name is now, and never above `folder_`.
    int goUp() {
        if (passed_.empty()) return EXDEV;
        passed_.pop_back();
        held_.pop_back();
        return held_.empty() && !passed_.empty() ? openPassedAgain() : 0;
    }

    /// Opens again the deepest of the folders passed, by the way down that the walk took from `folder_`: each step
    /// beneath the last, without following it, as the walk took it. If a folder on the way has gone or is another
    /// one now, renames have disturbed the walk, as they may disturb the system's own resolution.
    int openPassedAgain() {
        const std::size_t firstHeld = passed_.size() - std::min(passed_.size(), kHeldFolders);
        engine::FileDescriptor onTheWay;
        for (std::size_t depth = 0; depth < passed_.size(); ++depth) {
            engine::FileDescriptor next(openat(wayDownAt(depth, onTheWay), passed_[depth].name.c_str(), kStepFlags));
            if (!next) return isOutOfResources(errno) ? errno : EAGAIN;
            if (!isSameFolder(next, passed_[depth])) return EAGAIN;
            if (depth < firstHeld)
                onTheWay = std::move(next);
            else
                held_.push_back(std::move(next));
        }
        return 0;
    }

    /// Where the way down that openPassedAgain() takes is, at `depth`.
    int wayDownAt(std::size_t depth, const engine::FileDescriptor& onTheWay) const {
        if (depth == 0) return folder_;
        return held_.empty() ? onTheWay.get() : held_.back().get();
    }

    static bool isSameFolder(const engine::FileDescriptor& folder, const Passed& passed) {
        struct stat status {};
        return fstat(folder.get(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_dev == passed.device &&
               status.st_ino == passed.inode;
    }

    static bool isOutOfResources(int error) { return error == EMFILE || error == ENFILE || error == ENOMEM; }

    /// The link's target takes its place, from the folder that holds it.
    int follow(const engine::FileDescriptor& link) {
        if (++linksFollowed_ > kMostLinksFollowed) return ELOOP;
        char target[PATH_MAX];
        const ssize_t size = readlinkat(link.get(), "", target, sizeof target);
        if (size < 0) return errno;
        if (static_cast<std::size_t>(size) == sizeof target) return ENAMETOOLONG;
        const std::string_view text(target, static_cast<std::size_t>(size));
        if (text.starts_with('/')) return EXDEV;
        // A slash after the link's own name, as the last of the name, goes after its target.
        const bool wasFolderLeft = isFolderLeft();
        if (wasFolderLeft) steps_.clear();
        putFirst(text, wasFolderLeft || isFolderName(text));
        return 0;
    }

    /// What the name ends in, opened as the caller asked. It may have become a link since the step looked at it: then
    /// it is followed.
    int openLast(const std::string& step, int flags) {
        engine::FileDescriptor file(openat(current(), step.c_str(), flags | O_NOFOLLOW));
        const bool isNowALink = file ? isLink(file) : isLinkIn(current(), step);
        if (!file && !isNowALink) return errno;
        if (!isNowALink) {
            opened_ = std::move(file);
            return 0;
        }
        if (++linksFollowed_ > kMostLinksFollowed) return ELOOP;
        if ((flags & O_DIRECTORY) != 0) steps_.emplace_front(kFolderEnd);
        steps_.push_front(step);
        return 0;
    }

    static bool isLink(const engine::FileDescriptor& file) {
        struct stat status {};
        return fstat(file.get(), &status) == 0 && S_ISLNK(status.st_mode);
    }

    /// Keeps errno as the failed opening set it.
    static bool isLinkIn(int folder, const std::string& step) {
        const int error = errno;
        struct stat status {};
        const bool isLinkNow =
            fstatat(folder, step.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(status.st_mode);
        errno = error;
        return isLinkNow;
    }

    int folder_;
    std::deque<std::string> steps_;
    /// Every folder that the walk has come down through, beneath `folder_`, the deepest last.
    std::vector<Passed> passed_;
    /// The deepest of those, open, at most kHeldFolders of them: one at least while any are passed.
    std::deque<engine::FileDescriptor> held_;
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
