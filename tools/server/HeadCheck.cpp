#include "server/HeadCheck.h"

#include <boost/beast/core/string.hpp>
#include <boost/beast/http/rfc7230.hpp>

#include <algorithm>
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
    /// A member that is not a coding: empty, quoted, or with more than a name and parameters. The parser reads such a
    /// list as it likes, and may take the body's end to be somewhere else.
    bool isMalformed = false;
};

/// A letter of a name in a header: one of these marks, an ASCII letter or a digit.
bool isTokenChar(char letter) {
    constexpr std::string_view kTokenMarks = "!#$%&'*+-.^_`|~";
    const bool isLetterOrDigit =
        (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') || (letter >= '0' && letter <= '9');
    return isLetterOrDigit || kTokenMarks.find(letter) != std::string_view::npos;
}

/// Reads a member of a list from its start: names, the marks between them and the blanks around those.
class MemberReader {
public:
    explicit MemberReader(std::string_view member) : rest_(member) {}

    bool isAtEnd() const { return rest_.empty(); }

    void skipBlanks() {
        while (!rest_.empty() && (rest_.front() == ' ' || rest_.front() == '\t')) rest_.remove_prefix(1);
    }

    /// The longest name that begins here; empty if none does.
    std::string_view token() {
        std::size_t length = 0;
        while (length < rest_.size() && isTokenChar(rest_[length])) ++length;
        const std::string_view name = rest_.substr(0, length);
        rest_.remove_prefix(length);
        return name;
    }

    /// Takes `mark` with the blanks around it, if it comes next.
    bool take(char mark) {
        skipBlanks();
        if (rest_.empty() || rest_.front() != mark) return false;
        rest_.remove_prefix(1);
        skipBlanks();
        return true;
    }

private:
    std::string_view rest_;
};

/// A coding and its parameters, `name;key=value`, where every value is a name too: a list with quotes is refused
/// whole.
struct Coding {
    std::string_view name;
    bool hasParameters = false;
};

std::optional<Coding> codingOf(std::string_view member) {
    MemberReader reader(member);
    reader.skipBlanks();
    Coding coding{reader.token()};
    if (coding.name.empty()) return std::nullopt;
    while (reader.take(';')) {
        const bool isParameter = !reader.token().empty() && reader.take('=') && !reader.token().empty();
        if (!isParameter) return std::nullopt;
        coding.hasParameters = true;
    }
    reader.skipBlanks();
    if (!reader.isAtEnd()) return std::nullopt;
    return coding;
}

void addCoding(TransferCodings& codings, const Coding& coding) {
    if (beast::iequals(codings.last, kChunked)) codings.misusesChunked = true;
    if (beast::iequals(coding.name, kChunked) && coding.hasParameters) codings.misusesChunked = true;
    codings.last = coding.name;
    ++codings.count;
}

TransferCodings transferCodingsOf(const http::request_header<>& head) {
    TransferCodings codings;
    const auto [first, end] = head.equal_range(http::field::transfer_encoding);
    for (auto line = first; line != end; ++line) {
        // Quotes are refused, so no comma is inside one.
        const std::string_view list = line->value();
        for (std::size_t start = 0; start <= list.size();) {
            const std::size_t comma = std::min(list.find(',', start), list.size());
            const auto coding = codingOf(list.substr(start, comma - start));
            if (!coding) codings.isMalformed = true;
            if (coding) addCoding(codings, *coding);
            start = comma + 1;
        }
    }
    return codings;
}

/// Without a Transfer-Encoding, the length says where the body ends. With one, only chunks do, and they must come
/// last.
Framing framingOf(const http::request_header<>& head) {
    if (head.count(http::field::transfer_encoding) == 0) return Framing::Length;
    const TransferCodings codings = transferCodingsOf(head);
    if (codings.isMalformed || codings.misusesChunked || !beast::iequals(codings.last, kChunked))
        return Framing::Unknown;
    return codings.count == 1 ? Framing::Chunks : Framing::CodedChunks;
}

/// HTTP/1.0 has no transfer codings: a body of such a request that says it has one can't be told where it ends.
bool namesCodingsBeforeHttp11(const http::request_header<>& head) {
    return head.version() < kHttp11 && head.count(http::field::transfer_encoding) > 0;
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
    if (framing == Framing::Unknown || !namesOneHost(head) || namesCodingsBeforeHttp11(head))
        return httpStatus::kBadRequest;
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
