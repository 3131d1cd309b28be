#include "server/Listener.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/thread_pool.hpp>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "server/Budget.h"
#include "server/Connection.h"
#include "server/Descriptors.h"
#include "server/WaitingConnections.h"
#include "server/WarningThrottle.h"

namespace server {
namespace {

namespace asio = boost::asio;
using boost::system::error_code;
using tcp = asio::ip::tcp;

/// The threads that serve the connections. Each of their handlers is brief: what takes long, such as a call to the
/// database, runs on the workers.
constexpr int kThreads = 2;
/// The workers. The database takes one call at a time, so more would mostly wait for it; two for the large bodies let
/// one check or unpack a body while the other is at the database.
constexpr int kSmallWorkers = 2;
constexpr int kLargeBodyWorkers = 2;
constexpr int kLargeAnswerWorkers = 1;
/// How long to wait before accepting again after a failure, such as running out of file descriptors.
constexpr auto kAcceptRetry = std::chrono::milliseconds(100);
/// Clients that come and go can make accepting fail and recover over and over.
constexpr std::string_view kAcceptFailure = "a connection that can't be accepted";

/// Whether a connection waits in the system's queue to be accepted.
bool hasNewcomer(tcp::acceptor& acceptor) {
    pollfd queue{.fd = acceptor.native_handle(), .events = POLLIN, .revents = 0};
    return ::poll(&queue, 1, 0) > 0 && (queue.revents & POLLIN) != 0;
}

/// How many connections wait in the system's queue to be accepted. For a listening socket, the system tells the
/// length of that queue in place of the bytes unacknowledged; where it can't be asked, one stands for any.
std::size_t newcomersIn(tcp::acceptor& acceptor) {
    if (!hasNewcomer(acceptor)) return 0;
    tcp_info info{};
    socklen_t size = sizeof(info);
    if (::getsockopt(acceptor.native_handle(), IPPROTO_TCP, TCP_INFO, &info, &size) != 0) return 1;
    return std::max<std::size_t>(info.tcpi_unacked, 1);
}

}  // namespace

struct Listener::State {
    /// Every step of accepting runs on the acceptor's strand, and so does the count of connections. A connection is
    /// accepted only with a descriptor to give it: until one is free, newcomers wait in the system's queue, in order.
    void acceptNext() {
        if (connections >= kConnectionLimit) return pause();
        if (!descriptors.takeForConnection()) {
            pause();
            return makeRoom();
        }
        acceptor.async_accept(asio::make_strand(io), [this](const error_code& error, tcp::socket socket) {
            if (error) {
                descriptors.giveBack();
                return retryLater(error);
            }
            isFailing = false;
            ++connections;
            serveConnection(std::move(socket), *serving, [this] {
                descriptors.giveBack();
                asio::post(acceptor.get_executor(), [this] { onClosed(); });
            });
            acceptNext();
        });
    }

    void pause() { isPaused = true; }

    void resume() {
        if (!isPaused) return;
        isPaused = false;
        acceptNext();
    }

    void onClosed() {
        --connections;
        resume();
    }

    /// Cuts off the connection that moves the fewest bytes for its client, whose end lets a newcomer in; while none
    /// gives way yet, it looks again when one may, or when one that is at work on a request that is whole may have
    /// written its answer. None is cut off until a newcomer waits.
    void makeRoom() {
        const std::size_t newcomers = newcomersIn(acceptor);
        if (newcomers == 0) return watchForNewcomer();
        const auto due = waiting.cutOffSlowest(newcomers);
        if (!due) return;
        reclaim.expires_at(*due);
        reclaim.async_wait([this](const error_code& error) {
            if (!error) resume();
        });
    }

    void watchForNewcomer() {
        if (isWatching) return;
        isWatching = true;
        acceptor.async_wait(tcp::acceptor::wait_read, [this](const error_code&) {
            isWatching = false;
            resume();
        });
    }

    void retryLater(const error_code& error) {
        if (!isFailing) clientCausedWarnings().warn(kAcceptFailure, "can't accept a connection: {}", error.message());
        isFailing = true;
        retry.expires_after(kAcceptRetry);
        retry.async_wait([this](const error_code&) { acceptNext(); });
    }

    asio::io_context io{kThreads};
    /// A connection on a worker has nothing queued on the loop, and neither has a paused listener: without this, the
    /// loop would end while every connection is at work, and the workers would go on with what it has let go.
    asio::executor_work_guard<asio::io_context::executor_type> keepServing = asio::make_work_guard(io);
    tcp::acceptor acceptor{asio::make_strand(io)};
    asio::steady_timer retry{acceptor.get_executor()};
    asio::steady_timer reclaim{acceptor.get_executor()};
    Budget budget;
    Descriptors descriptors;
    WaitingConnections waiting;
    asio::thread_pool smallWork{kSmallWorkers};
    asio::thread_pool largeBodies{kLargeBodyWorkers};
    asio::thread_pool largeAnswers{kLargeAnswerWorkers};
    std::optional<Serving> serving;
    int connections = 0;
    bool isPaused = false;
    bool isWatching = false;
    bool isFailing = false;
};

Listener::Listener() : state_(std::make_unique<State>()) {}

Listener::~Listener() = default;

std::optional<int> Listener::bind(int port) {
    tcp::acceptor& acceptor = state_->acceptor;
    const tcp::endpoint endpoint(asio::ip::make_address(kHost), static_cast<unsigned short>(port));
    error_code error;
    acceptor.open(endpoint.protocol(), error);
    // Without it, a port that a server before us used would be refused for a minute after it ended.
    if (!error) acceptor.set_option(tcp::acceptor::reuse_address(true), error);
    if (!error) acceptor.bind(endpoint, error);
    if (!error) acceptor.listen(asio::socket_base::max_listen_connections, error);
    if (error) return std::nullopt;
    return acceptor.local_endpoint().port();
}

void Listener::serve(const Routes& routes) {
    State& state = *state_;
    state.serving.emplace(Serving{routes, state.budget, state.descriptors, state.waiting, state.smallWork,
                                  state.largeBodies, state.largeAnswers});
    asio::post(state.acceptor.get_executor(), [&state] { state.acceptNext(); });
    std::vector<std::jthread> helpers;
    for (int helper = 1; helper < kThreads; ++helper) helpers.emplace_back([&state] { state.io.run(); });
    state.io.run();
}

}  // namespace server
