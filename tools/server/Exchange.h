#pragma once

#include <string>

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

struct Answer {
    int status = httpStatus::kOk;
    std::string contentType;
    /// Held until the client has read it, which the client decides.
    BodyString body;
    /// Where `body` is empty, the path of a file of ours, decoded, which is sent as the body: it is opened only
    /// then, through Routes::openFile(), and may not be there.
    std::string file;
    /// What a path takes, where it refuses the method that was asked for.
    std::string allowedMethods;
};

}  // namespace server
