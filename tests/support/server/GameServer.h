#pragma once

#include <sys/types.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "support/files/TempDir.h"

namespace support {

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
    /// Under a limit on the descriptors that its process may open, if one is given.
    void start(std::optional<int> descriptorLimit = std::nullopt);
    void stop();
    /// The most memory that the server's process has held at once, as its system counts it.
    std::size_t peakResidentBytes() const;

    /// The cloud save of the desktop host's account, as JSON; empty if it has none.
    std::string save() const;
    void storeSave(const std::string& json) const;
    /// The first column of each row that a query of the server's database gives.
    std::vector<std::string> query(const std::string& sql) const;

private:
    TempDir data_;
    pid_t process_ = -1;
    std::string url_;
};

}  // namespace support
