/*
 * Runs the server program as a child process and reaches it through pipes, signals, `/proc` and
 * its database file. Each start goes through launch, which forks, confines the child and turns it
 * into the program. start and startKeepingLog then read the address from the first line of its
 * output, while startAndAwaitEnd gathers the output until the process ends. process_ holds the
 * child until it is reaped and is negative when there is none.
 */
#include "support/server/GameServer.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <linux/audit.h>
#include <linux/capability.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string_view>
#include <thread>

#include "engine/io/Database.h"
#include "host/desktop/DesktopHost.h"
#include "server/Accounts.h"
#include "support/files/Paths.h"

namespace support {

namespace {

constexpr auto kLogFile = "server.log";

/// Whoever runs as root reads every file whatever its mode, by these two capabilities. Without them in the bounding
/// set, the program that is started next runs without them.
bool dropFileModeOverrides() {
    return prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0) == 0 &&
           prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH, 0, 0, 0) == 0;
}

/// A filter that answers every `openat2` with `error` and lets every other call through, for the program that is
/// started next and all that it starts.
bool refuseOpenat2(int error) {
#if defined(__x86_64__)
    constexpr std::uint32_t kNativeArchitecture = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
    constexpr std::uint32_t kNativeArchitecture = AUDIT_ARCH_AARCH64;
#else
#error "the filter names no system call numbers for this architecture"
#endif
    // A jump's last two numbers say how many instructions to skip if the comparison holds and if
    // it does not. A foreign architecture skips 0 and meets the first ALLOW, since its call
    // numbers mean other calls; the native one skips 1 and loads the number. `openat2` then skips
    // 0 and gets the error, and any other call skips 1 to the last ALLOW.
    sock_filter program[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kNativeArchitecture, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_openat2, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (static_cast<std::uint32_t>(error) & SECCOMP_RET_DATA)),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog filter{.len = static_cast<unsigned short>(std::size(program)), .filter = program};
    // Without the first call, a process that lacks privileges may not install a filter.
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
}

/// A mount namespace of this process's own, in which `/proc` is not mounted.
bool hideProc() {
    // The order matters. In a shared namespace the unmounting would reach the rest of the system,
    // so a failed unshare must stop here, and the mounts must be made private before `/proc` is
    // detached.
    return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           umount2("/proc", MNT_DETACH) == 0;
}

// Runs in the child, between fork and execl. A restriction that can't be applied ends the child,
// so that a test does not go on with a server less confined than it asked for. _exit leaves out
// the exit handlers and stream buffers that the child inherited from the test.
void confine(const ServerConfinement& confinement) {
    if (confinement.descriptorLimit) {
        const auto count = static_cast<rlim_t>(*confinement.descriptorLimit);
        const rlimit limit{.rlim_cur = count, .rlim_max = count};
        if (setrlimit(RLIMIT_NOFILE, &limit) != 0) _exit(EXIT_FAILURE);
    }
    if (confinement.obeysFileModes && geteuid() == 0 && !dropFileModeOverrides()) _exit(EXIT_FAILURE);
    if (confinement.withoutProc && !hideProc()) _exit(EXIT_FAILURE);
    if (confinement.openat2Error && !refuseOpenat2(*confinement.openat2Error)) _exit(EXIT_FAILURE);
}

}  // namespace

// Tries it in a child, because the new namespace would otherwise stay with the test's own process.
// A failed fork, a death by signal and a failing exit code all count as no.
bool canHideProc() {
    const pid_t process = fork();
    if (process == 0) _exit(hideProc() ? EXIT_SUCCESS : EXIT_FAILURE);
    int status = 0;
    return process > 0 && waitpid(process, &status, 0) == process && WIFEXITED(status) &&
           WEXITSTATUS(status) == EXIT_SUCCESS;
}

// Gives the child's id, or -1 if fork failed. Both strings are built before the fork, so that the
// child need not allocate: another thread may have held the allocator's lock at that moment.
pid_t GameServer::launch(const ServerConfinement& confinement, int output, int errorOutput) const {
    const std::string program = buildPath("bin/thistledown-server");
    const std::string folder = data_.path();
    const pid_t process = fork();
    if (process == 0) {
        // The setting outlasts execl, so the server gets SIGTERM if the thread that started it
        // dies without calling stop.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        confine(confinement);
        // The copies that dup2 makes stay open across execl, while the pipe and the log file
        // themselves are close-on-exec.
        dup2(output, STDOUT_FILENO);
        dup2(errorOutput, STDERR_FILENO);
        execl(program.c_str(), program.c_str(), "--port", "0", "--data", folder.c_str(), nullptr);
        _exit(EXIT_FAILURE);
    }
    return process;
}

void GameServer::start(ServerConfinement confinement) {
    startWritingLogTo(confinement, STDERR_FILENO);
}

void GameServer::startKeepingLog(ServerConfinement confinement) {
    const int log = open(log_.path(kLogFile).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    ASSERT_GE(log, 0) << log_.path(kLogFile);
    startWritingLogTo(confinement, log);
    close(log);
}

std::string GameServer::logged() const {
    return log_.read(kLogFile);
}

void GameServer::startWritingLogTo(const ServerConfinement& confinement, int errorOutput) {
    // Otherwise process_ would be overwritten and the earlier child never reaped.
    stop();
    int ends[2];
    ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
    process_ = launch(confinement, ends[1], errorOutput);
    // While this copy of the writing end is open, the read below can't meet an end of file, and
    // would wait for ever on a child that dies without writing.
    close(ends[1]);

    url_.clear();
    for (char next = 0; read(ends[0], &next, 1) == 1 && next != '\n';) url_ += next;
    close(ends[0]);
    ASSERT_NE(url_, "") << buildPath("bin/thistledown-server") << " did not start";
}

void GameServer::stop() {
    // This guard does more than save work: kill with -1 would signal every process that this one
    // may signal.
    if (process_ < 0) return;
    kill(process_, SIGTERM);
    waitpid(process_, nullptr, 0);
    process_ = -1;
}

bool GameServer::hasEnded() const {
    // Zeroed, because with WNOHANG waitid also returns 0 for a child that is still running. si_pid
    // then stays 0 and does not match.
    siginfo_t ended{};
    // Without reaping it, which `stop` does.
    return process_ >= 0 && waitid(P_PID, static_cast<id_t>(process_), &ended, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           ended.si_pid == process_;
}

// Works in two phases under one deadline: it reads until the pipe closes, then waits until the
// process can be reaped. If the time runs out, the server stays in process_ for stop to end.
std::optional<ServerEnd> GameServer::startAndAwaitEnd(ServerConfinement confinement,
                                                      std::chrono::milliseconds patience) {
    stop();
    url_.clear();
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return std::nullopt;
    process_ = launch(confinement, ends[1], ends[1]);
    close(ends[1]);
    // What it writes is read as it comes, so that it never waits on a full pipe.
    std::string output;
    pollfd pending{.fd = ends[0], .events = POLLIN, .revents = 0};
    const auto deadline = std::chrono::steady_clock::now() + patience;
    char piece[4096];
    for (auto now = std::chrono::steady_clock::now(); now < deadline; now = std::chrono::steady_clock::now()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now);
        // The cast rounds down, so 0.4 ms left would become 0 and the loop would spin; the extra
        // millisecond prevents that. A timeout or an interrupted poll goes back to the check of
        // the deadline.
        if (poll(&pending, 1, static_cast<int>(left.count()) + 1) <= 0) continue;
        const ssize_t count = read(ends[0], piece, sizeof piece);
        if (count <= 0) break;
        output.append(piece, static_cast<std::size_t>(count));
    }
    close(ends[0]);
    constexpr auto kPause = std::chrono::milliseconds(10);
    while (!hasEnded() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(kPause);
    if (!hasEnded()) return std::nullopt;
    ServerEnd end{.status = 0, .output = std::move(output)};
    // hasEnded has left the child unreaped, so its status can still be fetched. Afterwards the id
    // may be given to another process, and process_ must forget it.
    waitpid(process_, &end.status, 0);
    process_ = -1;
    return end;
}

// For `VmRSS:    5120 kB` the text after the colon gives 5120, since stoul skips the blanks and
// stops at the unit, and the result is 5242880. Asking for the colon keeps a field from matching a
// longer name that begins with it.
std::size_t GameServer::statusBytes(std::string_view field) const {
    constexpr std::size_t kBytesInKilobyte = 1024;
    std::ifstream status(fmt::format("/proc/{}/status", process_));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field) && line[field.size()] == ':')
            return std::stoul(line.substr(field.size() + 1)) * kBytesInKilobyte;
    }
    ADD_FAILURE() << "the server's process tells no " << field;
    return 0;
}

int GameServer::port() const {
    const auto digits = url_.substr(url_.rfind(':') + 1);
    return std::atoi(digits.c_str());
}

std::string GameServer::save() const {
    const auto saves = query(fmt::format("SELECT save FROM saves WHERE uid = '{}'", DesktopHost::kAccountId));
    return saves.empty() ? "" : saves.front();
}

void GameServer::storeSave(const std::string& json) const {
    server::Accounts accounts;
    EXPECT_TRUE(accounts.open(data_.path()) && accounts.storeSave(DesktopHost::kAccountId, json));
}

std::vector<std::string> GameServer::query(const std::string& sql) const {
    std::vector<std::string> column;
    engine::Database database;
    EXPECT_TRUE(database.open(fmt::format("{}/{}", data_.path(), server::Accounts::kFileName)) &&
                database.query(sql, {}, [&](const auto& row) { column.emplace_back(row.text(0)); }))
        << database.error();
    return column;
}

}  // namespace support
