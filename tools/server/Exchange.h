#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "server/BodyString.h"

/// What a connection hands the routes and what it gets back, in plain values that know nothing of the HTTP library.
namespace server {

namespace httpStatus {
constexpr int kOk = 200;
constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;
constexpr int kMethodNotAllowed = 405;
constexpr int kTooLarge = 413;
constexpr int kUnsupportedEncoding = 415;
constexpr int kHeadTooLarge = 431;
constexpr int kServerError = 500;
constexpr int kNotImplemented = 501;
constexpr int kUnavailable = 503;
}  // namespace httpStatus

/// The head of a request, as far as the routes look at it.
struct Head {
    std::string method;
    /// The path and query, as sent.
    std::string target;
    std::string contentType;
};

/// A body that is made a piece at a time, each once the client has taken the last, so that no answer needs a whole
/// copy of itself. One thread at a time.
class PiecedBody {
public:
    virtual ~PiecedBody() = default;

    /// All of it, as the head gives it.
    virtual std::size_t size() const = 0;
    virtual bool hasMore() const = 0;
    /// The next piece, valid until the next call; nothing where the rest can't be made, so that what was sent so far
    /// must not pass for the whole. Slow: it may wait for the database.
    virtual std::optional<std::string_view> next() = 0;
};

struct Answer {
    int status = httpStatus::kOk;
    std::string contentType;
    /// Held until the client has read it, which the client decides.
    BodyString body;
    /// Where `body` is empty and this is set, the body, made as the client takes it.
    std::shared_ptr<PiecedBody> pieces;
    /// Where `body` is empty, the path of a file of ours, decoded, which is sent as the body: it is opened only
    /// then, through Routes::openFile(), and may not be there.
    std::string file;
    /// What a path takes, where it refuses the method that was asked for.
    std::string allowedMethods;
};

}  // namespace server
