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
constexpr std::string_view kIdentity = "identity";
constexpr std::string_view kPackedCodings[] = {"gzip", "x-gzip", "deflate"};
constexpr unsigned kHttp11 = 11;

enum class Framing {
    Length,
    Chunks,
    /// Chunks of a body that was first coded some other way: the parser takes the chunks off, and would leave the
    /// rest as it came.
    CodedChunks,
    /// The end of the body would be left to be guessed, or the codings contradict themselves.
    Unknown,
};

/// The codings of every Transfer-Encoding line, as one list.
struct TransferCodings {
    std::string_view last;
    std::size_t count = 0;
    /// Chunked anywhere but last, or with parameters: chunks are the one framing, and take none.
    bool misusesChunked = false;
};

TransferCodings transferCodingsOf(const http::request_header<>& head) {
    TransferCodings codings;
    const auto [first, end] = head.equal_range(http::field::transfer_encoding);
    for (auto line = first; line != end; ++line) {
        for (const auto& [name, parameters] : http::ext_list(line->value())) {
            if (beast::iequals(codings.last, kChunked)) codings.misusesChunked = true;
            if (beast::iequals(name, kChunked) && parameters.begin() != parameters.end()) codings.misusesChunked = true;
            codings.last = name;
            ++codings.count;
        }
    }
    return codings;
}

/// Without a Transfer-Encoding, the length says where the body ends. With one, only chunks do, and they must come
/// last.
Framing framingOf(const http::request_header<>& head) {
    const TransferCodings codings = transferCodingsOf(head);
    if (codings.count == 0) return Framing::Length;
    if (!beast::iequals(codings.last, kChunked) || codings.misusesChunked) return Framing::Unknown;
    return codings.count == 1 ? Framing::Chunks : Framing::CodedChunks;
}

bool namesOneHost(const http::request_header<>& head) {
    const std::size_t hosts = head.count(http::field::host);
    return hosts == 1 || (hosts == 0 && head.version() < kHttp11);
}

bool isPackedCoding(std::string_view name) {
    for (const std::string_view packed : kPackedCodings)
        if (beast::iequals(name, packed)) return true;
    return false;
}

}  // namespace

std::optional<int> refusalOf(const http::request_header<>& head) {
    const Framing framing = framingOf(head);
    if (framing == Framing::Unknown || !namesOneHost(head)) return httpStatus::kBadRequest;
    if (framing == Framing::CodedChunks) return httpStatus::kNotImplemented;
    return std::nullopt;
}

ContentCoding contentCodingOf(const http::request_header<>& head) {
    std::size_t packings = 0;
    const auto [first, end] = head.equal_range(http::field::content_encoding);
    for (auto line = first; line != end; ++line) {
        const http::opt_token_list names(line->value());
        if (!http::validate_list(names)) return ContentCoding::Unknown;
        for (const auto name : names) {
            if (beast::iequals(name, kIdentity)) continue;
            if (!isPackedCoding(name)) return ContentCoding::Unknown;
            ++packings;
        }
    }
    // A body packed twice would be unpacked once only.
    if (packings > 1) return ContentCoding::Unknown;
    return packings == 1 ? ContentCoding::Packed : ContentCoding::Plain;
}

}  // namespace server
