#pragma once

#include <chrono>
#include <cstddef>
#include <string>

/// What `HttpClient` sends and what it hands back: plain values, so that `HttpClient::answerWith` can stand in for
/// the network.

namespace engine {

enum class HttpMethod { Get, Post };

struct HttpLimits {
    std::chrono::milliseconds connectTimeout = std::chrono::seconds(10);
    /// For the whole exchange, redirects included.
    std::chrono::milliseconds timeout = std::chrono::seconds(30);
    std::size_t maxReplyBytes = std::size_t{16} << 20;
};

struct HttpRequest {
    std::string url;
    HttpMethod method = HttpMethod::Get;
    /// Sent with a POST, as a form (see FormBody).
    std::string body;
    /// A label of the caller's, handed back with the response.
    std::string tag;
    HttpLimits limits;
};

struct HttpResponse {
    static constexpr int kOk = 200;
    static constexpr int kFirstRedirect = 300;

    /// The HTTP status; 0 if no whole reply arrived.
    int status = 0;
    std::string body;
    /// Why the request did not succeed; empty if it did.
    std::string error;
    std::string tag;

    bool succeeded() const { return status >= kOk && status < kFirstRedirect; }
};

}  // namespace engine
