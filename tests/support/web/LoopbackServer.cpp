/*
 * Runs an httplib server on a thread of its own and passes each GET and POST to State::serve,
 * which records the request and sends the reply set for its path. The test's thread and the
 * handlers share the replies, the requests and the stopping flag, so the mutex guards all three.
 * The destructor raises that flag before it joins the thread, because a stalled reply waits for
 * nothing else.
 */
#include "support/web/LoopbackServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "support/files/TempDir.h"

namespace support {
namespace {

constexpr auto kHost = "127.0.0.1";
constexpr auto kAnyPath = ".*";
constexpr int kNotFound = 404;
constexpr auto kCertificateFile = "certificate.pem";
constexpr auto kKeyFile = "key.pem";

/// A certificate for 127.0.0.1 and its key, made afresh in `folder`. An elliptic key is quick to make.
bool makeSelfSignedCertificate(const TempDir& folder) {
    const std::string command =
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1"
        " -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout '" +
        folder.path(kKeyFile) + "' -out '" + folder.path(kCertificateFile) + "' 2>/dev/null";
    return std::system(command.c_str()) == 0;
}

// Null if the certificate could not be made; the constructor reports that.
std::unique_ptr<httplib::Server> serverFor(LoopbackServer::Security security, const TempDir& folder) {
    if (security == LoopbackServer::Security::Plain) return std::make_unique<httplib::Server>();
    if (!makeSelfSignedCertificate(folder)) return nullptr;
    return std::make_unique<httplib::SSLServer>(folder.path(kCertificateFile).c_str(), folder.path(kKeyFile).c_str());
}

}  // namespace

struct LoopbackServer::State {
    void serve(const httplib::Request& request, const std::string& body, httplib::Response& response) {
        httplib::Params fields;
        httplib::detail::parse_query_text(body, fields);

        std::unique_lock lock(mutex);
        // Recorded before the reply is chosen, so that requests() also shows those that stall or
        // get a 404. The map keeps one value for each field name, even if the form repeats it.
        requests.push_back({request.method, request.path, request.target, body, {fields.begin(), fields.end()}});
        const auto found = replies.find(request.path);
        // A copy, because a stalling reply gives up the mutex while it waits, and answer may
        // replace the entry meanwhile.
        const Reply reply = found == replies.end() ? Reply{.status = kNotFound} : found->second;
        // Waiting releases the mutex, so other requests are still served. One that arrives after
        // the flag is raised does not wait at all.
        if (reply.stalls) stopped.wait(lock, [this] { return stopping; });

        response.status = reply.status;
        response.set_content(reply.body, "application/octet-stream");
        if (!reply.location.empty()) response.set_header("Location", reply.location);
    }

    TempDir folder;
    std::unique_ptr<httplib::Server> server;
    std::string scheme;
    std::thread thread;
    int port = 0;

    std::mutex mutex;
    std::condition_variable stopped;
    bool stopping = false;
    std::map<std::string, Reply> replies;
    std::vector<Request> requests;
};

LoopbackServer::LoopbackServer(Security security) : state_(std::make_unique<State>()) {
    state_->server = serverFor(security, state_->folder);
    state_->scheme = security == Security::Plain ? "http://" : "https://";
    if (!state_->server || !state_->server->is_valid()) {
        ADD_FAILURE() << "the loopback server could not be made";
        // The test has failed by now, but the rest of the constructor and the destructor still
        // need a server to work on.
        state_->server = std::make_unique<httplib::Server>();
    }
    httplib::Server& server = *state_->server;
    server.Get(kAnyPath, [this](const httplib::Request& request, httplib::Response& response) {
        state_->serve(request, {}, response);
    });
    // We read the body ourselves, because the library refuses to decode a form of more than 8 kB.
    server.Post(kAnyPath, [this](const httplib::Request& request, httplib::Response& response,
                                 const httplib::ContentReader& read) {
        std::string body;
        // The `true` after the comma asks the library for the next piece of the body.
        read([&](const char* bytes, std::size_t count) { return body.append(bytes, count), true; });
        state_->serve(request, body, response);
    });
    // A connection that is kept alive would hold up the server's end.
    server.set_keep_alive_max_count(1);
    // By default the port could be shared with another test's server.
    server.set_socket_options([](auto) {});

    state_->port = server.bind_to_any_port(kHost);
    // The constructor then waits until the server runs, because stop has no effect on one that
    // does not run yet, and an early destructor would join the thread for ever. Without a port it
    // skips the wait, which would not end.
    state_->thread = std::thread([&server] { server.listen_after_bind(); });
    while (state_->port > 0 && !server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        // Under the mutex, so that the flag can't change between a handler's look at it and the
        // start of its wait; that handler would miss the notification.
        const std::lock_guard lock(state_->mutex);
        state_->stopping = true;
    }
    state_->stopped.notify_all();
    state_->server->stop();
    state_->thread.join();
}

std::string LoopbackServer::url(const std::string& path) const {
    return state_->scheme + kHost + ":" + std::to_string(state_->port) + path;
}

void LoopbackServer::answer(const std::string& path, Reply reply) {
    const std::lock_guard lock(state_->mutex);
    state_->replies[path] = std::move(reply);
}

std::vector<LoopbackServer::Request> LoopbackServer::requests(const std::string& path) const {
    const std::lock_guard lock(state_->mutex);
    std::vector<Request> found = state_->requests;
    // The path is compared without its query: a request for `/a?b=1` is found under `/a`, and its
    // target keeps the rest.
    if (!path.empty()) std::erase_if(found, [&](const Request& request) { return request.path != path; });
    return found;
}

}  // namespace support
