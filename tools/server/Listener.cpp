#include "server/Listener.h"

#include <sys/socket.h>

#include "engine/base/Log.h"
#include "server/Routes.h"

namespace server {
namespace {

/// Each connection keeps a worker while it lasts, so that a silent one holds up only itself. The game opens a few
/// at a time; the library's default is about one for each processor.
constexpr std::size_t kWorkers = 256;
/// How long a connection may wait before it starts its request: ample for a client on a busy machine. Once it has,
/// each read may take the library's usual five seconds.
constexpr time_t kFirstBytesSeconds = 2;

}  // namespace

Listener::Listener() {
    // The library owns the queue that it asks for.
    new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    // A connection that is kept alive would tie a worker up between requests.
    set_keep_alive_max_count(1);
    // So the library's wait for the next request on a connection is only ever the wait for its first.
    set_keep_alive_timeout(kFirstBytesSeconds);
    set_payload_max_length(kLargestRequest);
    // The library's default would share the port with a server that is already there.
    set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
}

std::optional<int> Listener::bind(int port) {
    constexpr int kFailed = -1;
    const int bound = port == kAnyPort ? bind_to_any_port(kHost) : bind_to_port(kHost, port) ? port : kFailed;
    if (bound <= kAnyPort) return std::nullopt;

    // The library listens with a backlog of five, and a client whose connection does not fit waits a second to try
    // again. Listening once more only widens the backlog.
    if (::listen(svr_sock_, SOMAXCONN) != 0) engine::logWarning("can't widen the backlog of port {}", bound);
    return bound;
}

}  // namespace server
