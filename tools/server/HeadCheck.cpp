#include "server/HeadCheck.h"

#include <boost/beast/core/string.hpp>
#include <boost/beast/http/rfc7230.hpp>

#include <string_view>

namespace server {
namespace {

namespace beast = boost::beast;
namespace http = beast::http;

constexpr std::string_view kChunked = "chunked";
constexpr unsigned kHttp11 = 11;

/// Without a Transfer-Encoding, the length says where the body ends. With one, only chunks do, and they must come
/// last: a coding after them would leave the end of the body to be guessed.
bool endsInChunks(const http::request_header<>& head) {
    const auto [first, end] = head.equal_range(http::field::transfer_encoding);
    if (first == end) return true;
    std::string_view lastCoding;
    for (auto line = first; line != end; ++line) {
        for (const auto& coding : http::ext_list(line->value())) lastCoding = coding.first;
    }
    return beast::iequals(lastCoding, kChunked);
}

bool namesOneHost(const http::request_header<>& head) {
    const std::size_t hosts = head.count(http::field::host);
    return hosts == 1 || (hosts == 0 && head.version() < kHttp11);
}

}  // namespace

bool isSoundHead(const http::request_header<>& head) {
    return endsInChunks(head) && namesOneHost(head);
}

}  // namespace server
