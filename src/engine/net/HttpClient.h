#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "engine/base/Service.h"
#include "engine/net/HttpMessages.h"

namespace engine {

class HttpWorker;

/// Sends web requests without holding up the game. They run side by side on a thread of their own, and each completes
/// exactly once, on the engine thread, in a later tick. Only http and https are spoken, and certificates are verified.
/// Requests still under way when the engine shuts down are abandoned.
class HttpClient : public Service<HttpClient> {
public:
    using Completion = std::function<void(const HttpResponse&)>;
    using Responder = std::function<HttpResponse(const HttpRequest&)>;

    HttpClient();
    ~HttpClient();

    /// The completion may be empty. It is only ever called and destroyed on the engine thread.
    void send(HttpRequest request, Completion completion);
    void get(std::string url, Completion completion);
    void post(std::string url, std::string body, Completion completion);

    /// While offline, every request fails without a connection being opened.
    void setOffline(bool offline) { offline_ = offline; }
    /// From now on the function gives every response, and no connection is opened. It stands in for a server in tests.
    void answerWith(Responder responder) { responder_ = std::move(responder); }
    /// Requests that have not completed yet.
    std::size_t pendingCount() const { return pending_->size(); }

private:
    using Completions = std::map<std::uint64_t, Completion>;

    std::function<void(HttpResponse)> expectResponse(Completion completion);

    std::shared_ptr<Completions> pending_;
    std::unique_ptr<HttpWorker> worker_;
    Responder responder_;
    std::uint64_t lastId_ = 0;
    bool offline_ = false;
};

}  // namespace engine
