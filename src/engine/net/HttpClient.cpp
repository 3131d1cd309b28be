/*
 * Numbers each request, keeps its completion in a map on the engine thread, and answers it from
 * the responder, with a refusal or through the worker. All three use the same deliver function,
 * which posts the response, so no completion runs inside send.
 */
#include "engine/net/HttpClient.h"

#include "engine/base/Post.h"
#include "engine/net/HttpWorker.h"
#include "engine/net/Url.h"

namespace engine {

HttpClient::HttpClient() : pending_(std::make_shared<Completions>()) {}

HttpClient::~HttpClient() = default;

void HttpClient::send(HttpRequest request, Completion completion) {
    auto deliver = expectResponse(std::move(completion));
    // The responder comes first, so it answers even while offline and for addresses that are not
    // web ones.
    if (responder_) return deliver(responder_(request));
    if (offline_ || !isWebUrl(request.url)) {
        deliver({.error = offline_ ? "offline" : "not an http or https address", .tag = request.tag});
        return;
    }
    if (!worker_) worker_ = std::make_unique<HttpWorker>();
    worker_->start(std::move(request), std::move(deliver));
}

void HttpClient::get(std::string url, Completion completion) {
    send({.url = std::move(url)}, std::move(completion));
}

void HttpClient::post(std::string url, std::string body, Completion completion) {
    send({.url = std::move(url), .method = HttpMethod::Post, .body = std::move(body)}, std::move(completion));
}

// The completion may hold nodes, whose counts are not atomic, so it stays here and only its number crosses threads.
std::function<void(HttpResponse)> HttpClient::expectResponse(Completion completion) {
    pending_->emplace(++lastId_, std::move(completion));
    return [id = lastId_, weakPending = std::weak_ptr(pending_)](HttpResponse response) {
        engine::post([id, weakPending, response = std::move(response)] {
            const auto pending = weakPending.lock();
            if (!pending) return;
            // The entry leaves the map before its completion runs, so pendingCount no longer
            // counts it there. An empty completion is removed but not called.
            if (const auto entry = pending->extract(id); entry.mapped()) entry.mapped()(response);
        });
    };
}

}  // namespace engine
