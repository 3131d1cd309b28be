#pragma once

#include <boost/beast/http/message.hpp>

#include <optional>

/// What HTTP asks a server to refuse in any request, whatever its route, before it reads the body.
namespace server {

/// The status to refuse a head with, or nothing if it is sound. 400 for one whose body's length can't be told,
/// because its last transfer coding is not chunked, and for one that names no host, or more than one: HTTP/1.1 asks
/// for exactly one. 501 for one whose body has a transfer coding beside the chunks, which we do not undo.
std::optional<int> refusalOf(const boost::beast::http::request_header<>& head);

}  // namespace server
