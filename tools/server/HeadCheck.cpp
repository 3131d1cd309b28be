#include "server/HeadCheck.h"

#include <boost/beast/core/string.hpp>
#include <boost/beast/http/rfc7230.hpp>

#include <cstddef>
#include <string_view>

#include "server/Exchange.h"

namespace server {
namespace {

namespace beast = boost::beast;
namespace http = beast::http;

constexpr std::string_view kChunked = "chunked";
constexpr unsigned kHttp11 = 11;

enum class Framing {
    Length,
    Chunks,
    /// Chunks of a body that was first coded some other way: the parser takes the chunks off, and would leave the
    /// rest as it came.
    CodedChunks,
    /// The end of the body would be left to be guessed.
    Unknown,
};

/// Without a Transfer-Encoding, the length says where the body ends. With one, only chunks do, and they must come
/// last.
Framing framingOf(const http::request_header<>& head) {
    const auto [first, end] = head.equal_range(http::field::transfer_encoding);
    if (first == end) return Framing::Length;
    std::string_view lastCoding;
    std::size_t codings = 0;
    for (auto line = first; line != end; ++line) {
        for (const auto& coding : http::ext_list(line->value())) {
            lastCoding = coding.first;
            ++codings;
        }
    }
    if (!beast::iequals(lastCoding, kChunked)) return Framing::Unknown;
    return codings == 1 ? Framing::Chunks : Framing::CodedChunks;
}

bool namesOneHost(const http::request_header<>& head) {
    const std::size_t hosts = head.count(http::field::host);
    return hosts == 1 || (hosts == 0 && head.version() < kHttp11);
}

}  // namespace

std::optional<int> refusalOf(const http::request_header<>& head) {
    const Framing framing = framingOf(head);
    if (framing == Framing::Unknown || !namesOneHost(head)) return httpStatus::kBadRequest;
    if (framing == Framing::CodedChunks) return httpStatus::kNotImplemented;
    return std::nullopt;
}

}  // namespace server
