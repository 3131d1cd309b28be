#pragma once

#include <memory>
#include <optional>

namespace server {

class Routes;

/// The server's port, on this machine only. A few threads serve every connection between them, and none waits for a
/// client: one that is slow or silent holds up nobody else. It keeps up to kConnectionLimit connections, and no more
/// than it has descriptors for; past that, a new one waits in the system's queue until another ends. When the
/// descriptors are what runs out, the connection that moves the fewest bytes for its client, while it waits for its
/// request, for its answer to be taken or for its close, is cut off for a newcomer (WaitingConnections).
class Listener {
public:
    static constexpr auto kHost = "127.0.0.1";
    static constexpr int kAnyPort = 0;
    static constexpr int kConnectionLimit = 4096;

    Listener();
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    /// The port, which is `port` unless that is kAnyPort; nothing if it can't be had.
    std::optional<int> bind(int port);
    /// Serves until the process ends.
    void serve(const Routes& routes);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace server
