#include "server/Connection.h"

#include <boost/beast/core/error.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>

#include <chrono>
#include <limits>
#include <memory>
#include <string>

#include "server/Exchange.h"
#include "server/HeadCheck.h"
#include "server/Routes.h"
#include "server/Unpack.h"

namespace server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using namespace std::chrono_literals;
using beast::error_code;
using tcp = asio::ip::tcp;

/// How long a connection may wait before it starts its request: ample for a client on a busy machine.
constexpr auto kFirstByteWait = 2s;
/// From the head's first byte, the head must be whole within this, and the body within the next. Our client sends
/// each at once; one that trickles bytes to keep its connection is cut off.
constexpr auto kHeadDeadline = 3s;
constexpr auto kBodyDeadline = 5s;
/// For the answer to go out, up to the largest save.
constexpr auto kAnswerDeadline = 10s;
/// What the client sends after its answer is read and dropped for so long. Closing on bytes that are left unread
/// would reset the connection, and the client might lose the answer that is on its way.
constexpr auto kLingerTime = 1s;

/// The request line and every header line. Our client's take a few hundred bytes.
constexpr std::uint32_t kLargestHead = 16 * 1024;
/// What a connection holds of the stream at a time, beside the body.
constexpr std::size_t kReadBufferSize = kLargestHead + 4 * 1024;
constexpr std::size_t kReadSize = 4 * 1024;
constexpr unsigned kHttpVersion = 11;

constexpr std::string_view kHeadMethod = "HEAD";
constexpr std::string_view kContinueExpected = "100-continue";
constexpr std::string_view kIdentity = "identity";
constexpr std::string_view kPackedEncodings[] = {"gzip", "x-gzip", "deflate"};

enum class Encoding { Plain, Packed, Unknown };

Encoding encodingOf(std::string_view name) {
    if (name.empty() || beast::iequals(name, kIdentity)) return Encoding::Plain;
    for (const std::string_view packed : kPackedEncodings)
        if (beast::iequals(name, packed)) return Encoding::Packed;
    return Encoding::Unknown;
}

/// Whether the client broke the protocol, rather than went away or ran out of time.
bool isMalformed(const error_code& error) {
    return error.category() == make_error_code(http::error::bad_target).category() &&
           error != http::error::end_of_stream && error != http::error::partial_message;
}

class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(tcp::socket socket, const Routes& routes, std::function<void()> onClosed)
        : stream_(std::move(socket)), routes_(routes), onClosed_(std::move(onClosed)) {
        parser_.header_limit(kLargestHead);
        // The body's limit is set once the route is known: before that, a length over it would stop the head. (The
        // parser takes "none" for a limit that every length is over.)
        parser_.body_limit(std::numeric_limits<std::uint64_t>::max());
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { onClosed_(); }

    void waitForFirstByte() {
        stream_.expires_after(kFirstByteWait);
        stream_.async_read_some(buffer_.prepare(kReadSize),
                                [self = shared_from_this()](error_code error, std::size_t count) {
                                    self->buffer_.commit(count);
                                    if (!error) self->readHead();
                                });
    }

private:
    void readHead() {
        stream_.expires_after(kHeadDeadline);
        http::async_read_header(stream_, buffer_, parser_,
                                [self = shared_from_this()](error_code error, std::size_t) { self->onHead(error); });
    }

    void onHead(const error_code& error) {
        if (error == http::error::header_limit || error == http::error::buffer_overflow)
            return send({.status = httpStatus::kHeadTooLarge});
        if (isMalformed(error)) return send({.status = httpStatus::kBadRequest});
        if (error) return;
        if (!isSoundHead(parser_.get())) return send({.status = httpStatus::kBadRequest});

        const auto& request = parser_.get();
        head_ = {std::string(request.method_string()), std::string(request.target()),
                 std::string(request[http::field::content_type])};
        if (auto answer = routes_.answerHead(head_)) return send(*answer);
        if (parser_.content_length().value_or(0) > kLargestRequest)
            return send(Routes::refuseBody(httpStatus::kTooLarge));
        parser_.body_limit(kLargestRequest);
        stream_.expires_after(kBodyDeadline);
        if (beast::iequals(request[http::field::expect], kContinueExpected)) return sendContinue();
        readBody();
    }

    /// A client that asks waits for this before it sends the body, or until it tires of waiting.
    void sendContinue() {
        continue_ = {http::status::continue_, kHttpVersion};
        http::async_write(stream_, continue_, [self = shared_from_this()](error_code error, std::size_t) {
            if (!error) self->readBody();
        });
    }

    void readBody() {
        http::async_read(stream_, buffer_, parser_,
                         [self = shared_from_this()](error_code error, std::size_t) { self->onBody(error); });
    }

    void onBody(const error_code& error) {
        if (error == http::error::body_limit) return send(Routes::refuseBody(httpStatus::kTooLarge));
        if (isMalformed(error)) return send(Routes::refuseBody(httpStatus::kBadRequest));
        if (error) return;

        const std::string& body = parser_.get().body();
        switch (encodingOf(parser_.get()[http::field::content_encoding])) {
            case Encoding::Plain: return send(routes_.answer(head_, body));
            case Encoding::Unknown: return send(Routes::refuseBody(httpStatus::kUnsupportedEncoding));
            case Encoding::Packed: return sendUnpacked(body);
        }
    }

    void sendUnpacked(const std::string& packed) {
        std::string form;
        switch (unpack(packed, kLargestRequest, form)) {
            case Unpacked::Whole: return send(routes_.answer(head_, form));
            case Unpacked::TooLarge: return send(Routes::refuseBody(httpStatus::kTooLarge));
            case Unpacked::Damaged: return send(Routes::refuseBody(httpStatus::kBadRequest));
        }
    }

    void send(Answer answer) {
        response_.result(static_cast<unsigned>(answer.status));
        response_.version(kHttpVersion);
        if (!answer.contentType.empty()) response_.set(http::field::content_type, answer.contentType);
        if (!answer.allowedMethods.empty()) response_.set(http::field::allow, answer.allowedMethods);
        response_.body() = std::move(answer.body);
        response_.keep_alive(false);
        response_.prepare_payload();
        stream_.expires_after(kAnswerDeadline);
        const auto sent = [self = shared_from_this()](error_code error, std::size_t) {
            if (!error) self->linger();
        };
        if (head_.method == kHeadMethod) {
            serializer_.emplace(response_);
            return http::async_write_header(stream_, *serializer_, sent);
        }
        http::async_write(stream_, response_, sent);
    }

    void linger() {
        error_code ignored;
        stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
        stream_.expires_after(kLingerTime);
        buffer_.clear();
        drop();
    }

    void drop() {
        stream_.async_read_some(buffer_.prepare(kReadSize), [self = shared_from_this()](error_code error, std::size_t) {
            if (!error) self->drop();
        });
    }

    beast::tcp_stream stream_;
    const Routes& routes_;
    std::function<void()> onClosed_;
    beast::flat_buffer buffer_{kReadBufferSize};
    http::request_parser<http::string_body> parser_;
    Head head_;
    http::response<http::empty_body> continue_;
    http::response<http::string_body> response_;
    std::optional<http::response_serializer<http::string_body>> serializer_;
};

}  // namespace

void serveConnection(tcp::socket socket, const Routes& routes, std::function<void()> onClosed) {
    std::make_shared<Connection>(std::move(socket), routes, std::move(onClosed))->waitForFirstByte();
}

}  // namespace server
