#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/files/TempDir.h"

namespace support {

/// What binds the server's process beyond what binds the one that starts it.
struct ServerConfinement {
    /// On the descriptors that it may open.
    std::optional<int> descriptorLimit;
    /// Whether the modes of files bind it as they bind any other user, also where it runs as root.
    bool obeysFileModes = false;
    /// The error that every `openat2` of its gets, as in a sandbox whose filter refuses that call or does not know it.
    std::optional<int> openat2Error;
    /// Whether it runs where no `/proc` is mounted. Only a process that may make a mount namespace can start it so:
    /// see canHideProc().
    bool withoutProc = false;
};

/// Whether this process may start a server that sees no `/proc`.
bool canHideProc();

/// How the server's process ended, where it ended of itself.
struct ServerEnd {
    /// As `waitpid` gives it.
    int status = 0;
    /// All that it wrote, on its output and its error output.
    std::string output;
};

/// The real `thistledown-server`, as a process of its own on a free port, with a fresh data folder.
///
///     GameServer server;
///     options().game.server = server.url();
class GameServer {
public:
    GameServer() { start(); }
    ~GameServer() { stop(); }
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    /// With the closing slash. It changes when the server is started again.
    const std::string& url() const { return url_; }
    int port() const;
    const TempDir& data() const { return data_; }
    void start(ServerConfinement confinement = {});
    /// The same, with its log, which it writes on its error output, kept for logged() rather than passed on.
    void startKeepingLog(ServerConfinement confinement = {});
    /// All that it has logged since startKeepingLog().
    std::string logged() const;
    void stop();
    /// Whether its process has ended of itself, by a crash or an exit.
    bool hasEnded() const;
    /// Starts it where it is meant to refuse to serve, and waits for it to end: nothing if it is still running.
    std::optional<ServerEnd> startAndAwaitEnd(ServerConfinement confinement, std::chrono::milliseconds patience);
    /// The most memory that the server's process has held at once, and what it holds now, as its system counts them.
    std::size_t peakResidentBytes() const { return statusBytes("VmHWM"); }
    std::size_t residentBytes() const { return statusBytes("VmRSS"); }

    /// The cloud save of the desktop host's account, as JSON; empty if it has none.
    std::string save() const;
    void storeSave(const std::string& json) const;
    /// The first column of each row that a query of the server's database gives.
    std::vector<std::string> query(const std::string& sql) const;

private:
    /// The process, whose output and error output go to the two descriptors.
    pid_t launch(const ServerConfinement& confinement, int output, int errorOutput) const;
    std::size_t statusBytes(std::string_view field) const;
    void startWritingLogTo(const ServerConfinement& confinement, int errorOutput);

    TempDir data_;
    /// Beside the data folder, which the server reads.
    TempDir log_;
    pid_t process_ = -1;
    std::string url_;
};

}  // namespace support
