#pragma once

#include <boost/beast/http/message.hpp>

#include <optional>

/// What HTTP asks a server to refuse in any request, whatever its route, before it reads the body, and what the head
/// says of how the body is coded.
namespace server {

/// The status to refuse a head with, or nothing if it is sound. 400 for one whose body's length can't be told,
/// because its last transfer coding is not chunked, for one that names chunked more than once or with parameters,
/// which it has none of, for one whose Transfer-Encoding is not a plain list of codings (a member that is empty or
/// quoted, or more than a name and its parameters), for an HTTP/1.0 one with any Transfer-Encoding, which that
/// version does not have, and for one that names no host, or more than one: HTTP/1.1 asks for exactly one. 501 for one
/// whose body has a transfer coding beside the chunks, which we do not undo.
std::optional<int> refusalOf(const boost::beast::http::request_header<>& head);

/// How the body was coded before it was sent, by all the head's Content-Encoding lines read as one list (a trailer
/// has no say in it): plain, packed once
/// with gzip or deflate, which we undo, or anything else, which we do not.
enum class ContentCoding { Plain, Packed, Unknown };
ContentCoding contentCodingOf(const boost::beast::http::request_header<>& head);

}  // namespace server
