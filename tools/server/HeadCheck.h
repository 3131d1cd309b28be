#pragma once

#include <boost/beast/http/message.hpp>

/// What HTTP asks a server to refuse in any request, whatever its route, before it reads the body.
namespace server {

/// False for a head whose body's length can't be told, because its last transfer coding is not chunked, and for one
/// that names no host, or more than one: HTTP/1.1 asks for exactly one.
bool isSoundHead(const boost::beast::http::request_header<>& head);

}  // namespace server
