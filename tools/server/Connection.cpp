#include "server/Connection.h"

#include <netinet/in.h>
#include <netinet/tcp.h>

#include <boost/asio/post.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core/basic_stream.hpp>
#include <boost/beast/core/error.hpp>
#include <boost/beast/core/file.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/rate_policy.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/file_body.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>

#include <algorithm>
#include <array>
#include <chrono>
#include <limits>
#include <memory>
#include <string>

#include "server/BodyRoom.h"
#include "server/Budget.h"
#include "server/Descriptors.h"
#include "server/Exchange.h"
#include "server/HeadCheck.h"
#include "server/Routes.h"
#include "server/Shelf.h"
#include "server/Unpack.h"
#include "server/WaitingConnections.h"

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
/// An answer of which the system can send nothing more for this long is dropped, with its connection. One that its
/// client goes on taking lives as long as that takes, as a slow mobile link may take a large picture or save.
constexpr auto kAnswerStall = 10s;
/// What the client sends after its answer is read and dropped for so long. Closing on bytes that are left unread
/// would reset the connection, and the client might lose the answer that is on its way.
constexpr auto kLingerTime = 1s;
/// What the system may hold of a file on its way to the client (it keeps twice as much, for its own bookkeeping): on
/// this machine's own port, ample to keep a reader busy, while one that does not read makes us read and send little
/// before it gives way. Left to itself, the system would take some 4 MB.
constexpr int kFileSendBuffer = 256 * 1024;
/// What the system may hold of an answer made in pieces before it has sent it: less than the first piece, so that a
/// client that reads nothing never has a second made for it, whatever the system would take into its buffers. A
/// client that reads is sent each byte as it comes.
constexpr int kUnsentPieceBytes = 16 * 1024;

/// The request line and every header line. Our client's take a few hundred bytes.
constexpr std::uint32_t kLargestHead = 16 * 1024;
/// What a connection holds of the stream at a time, beside the body.
constexpr std::size_t kReadBufferSize = kLargestHead + 4 * 1024;
constexpr std::size_t kReadSize = 4 * 1024;
constexpr unsigned kHttpVersion = 11;
/// A body up to this, sent as it is, is a small one.
constexpr std::size_t kSmallBody = 64 * 1024;
/// What unpacking may write: one byte past the limit tells a body that fits from one that does not.
constexpr std::size_t kUnpackedRoom = kLargestRequest + 1;
/// When a client that was refused for want of room should try again.
constexpr auto kRetryAfter = "1";

/// The body of a request or an answer, in a BodyString.
using MappedStringBody = http::basic_string_body<char, std::char_traits<char>, MappedLargeBlocks<char>>;

constexpr std::string_view kHeadMethod = "HEAD";
constexpr std::string_view kContinueExpected = "100-continue";

/// Tells of each read and write as it ends, so that at the descriptor limit the connection that moves the fewest
/// bytes gives way first. It limits nothing. (Its functions are named as the stream calls them.)
class CountedTraffic {
public:
    explicit CountedTraffic(std::function<void(std::size_t)> onMoved) : onMoved_(std::move(onMoved)) {}

private:
    friend class beast::rate_policy_access;
    static constexpr std::size_t kUnlimited = std::numeric_limits<std::size_t>::max();

    std::size_t available_read_bytes() const { return kUnlimited; }
    std::size_t available_write_bytes() const { return kUnlimited; }
    void transfer_read_bytes(std::size_t bytes) { onMoved_(bytes); }
    void transfer_write_bytes(std::size_t bytes) { onMoved_(bytes); }
    void on_timer() {}

    std::function<void(std::size_t)> onMoved_;
};

using Stream = beast::basic_stream<tcp, asio::any_io_executor, CountedTraffic>;
using UnsentLimit = asio::detail::socket_option::integer<IPPROTO_TCP, TCP_NOTSENT_LOWAT>;
using Stage = WaitingConnections::Stage;

/// Whether the client broke the protocol, rather than went away or ran out of time.
bool isMalformed(const error_code& error) {
    return error.category() == make_error_code(http::error::bad_target).category() &&
           error != http::error::end_of_stream && error != http::error::partial_message;
}

class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(tcp::socket socket, Serving& serving, std::function<void()> onClosed)
        : stream_(CountedTraffic([this](std::size_t bytes) { onMoved(bytes); }), std::move(socket)),
          serving_(serving),
          held_(serving.budget),
          onClosed_(std::move(onClosed)) {
        parser_.header_limit(kLargestHead);
        // The body's limit is set once the route is known: before that, a length over it would stop the head. (The
        // parser takes "none" for a limit that every length is over.)
        parser_.body_limit(std::numeric_limits<std::uint64_t>::max());
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() {
        if (isWaiting_) serving_.waiting.remove(waitTicket_);
        if (holdsFile_) {
            fileResponse_.body().close();
            serving_.descriptors.giveBack();
        }
        onClosed_();
    }

    void start() {
        waitForClient(Stage::Request);
        stream_.expires_after(kFirstByteWait);
        stream_.async_read_some(buffer_.prepare(kReadSize),
                                [self = shared_from_this()](error_code error, std::size_t count) {
                                    self->buffer_.commit(count);
                                    if (error) return;
                                    self->stream_.expires_after(kHeadDeadline);
                                    self->parseHead();
                                });
    }

private:
    /// Until its request is whole, and again from its answer until it closes, it may be cut off for a newcomer.
    void waitForClient(Stage stage) {
        stage_ = stage;
        waitTicket_ = serving_.waiting.add(stage, [weak = weak_from_this()] {
            if (auto self = weak.lock()) {
                const auto executor = self->stream_.get_executor();
                asio::post(executor, [self = std::move(self)] { self->giveWay(); });
            }
        });
        isWaiting_ = true;
    }

    void onMoved(std::size_t bytes) {
        if (isWaiting_) serving_.waiting.moved(waitTicket_, bytes);
    }

    /// A request that is cut off has nothing to lose. An answer that the client has stopped taking is dropped with
    /// the connection, rather than left to the system to hold for a client that does not read, long after its
    /// descriptor has gone to another. One that lingers closes as it would have at the end of its linger: the system
    /// sends what is left of its answer.
    void giveWay() {
        if (stage_ == Stage::Answer) return reset();
        if (stage_ == Stage::Lingering) discardWhatCame();
        stream_.close();
    }

    /// Closes at once, dropping what the system holds of the answer: the client sees the connection reset, never an
    /// answer cut short that could pass for a whole one.
    void reset() {
        error_code ignored;
        stream_.socket().set_option(asio::socket_base::linger(true, 0), ignored);
        stream_.close();
    }

    /// Bytes left unread at the close would reset the connection, and with it the answer that the client has yet to
    /// read. Only what has come so far: a client that goes on sending can't keep the thread here.
    void discardWhatCame() {
        tcp::socket& socket = stream_.socket();
        std::array<char, kReadSize> scrap{};
        error_code error;
        for (std::size_t left = socket.available(error); left > 0 && !error;)
            left -= std::min(left, socket.read_some(asio::buffer(scrap), error));
    }

    /// False if it was chosen to be cut off meanwhile, and must go no further.
    bool stopWaiting() {
        if (!isWaiting_) return true;
        isWaiting_ = false;
        return serving_.waiting.remove(waitTicket_);
    }

    /// The parser takes whole lines and keeps only what it has not taken: its own limit is on that, not on the head
    /// so far. So the head is counted here, across reads.
    void parseHead() {
        error_code error;
        while (!parser_.is_header_done() && buffer_.size() > 0 && !error) {
            const std::size_t taken = parser_.put(buffer_.data(), error);
            buffer_.consume(taken);
            headSize_ += taken;
        }
        const bool isTooLarge = headSize_ + (parser_.is_header_done() ? 0 : buffer_.size()) > kLargestHead;
        if (isTooLarge) return onHead(http::error::header_limit);
        if (error && error != http::error::need_more) return onHead(error);
        if (parser_.is_header_done()) return onHead({});
        readMore(&Connection::parseHead);
    }

    void readMore(void (Connection::*parse)()) {
        stream_.async_read_some(buffer_.prepare(kReadSize),
                                [self = shared_from_this(), parse](error_code error, std::size_t count) {
                                    self->buffer_.commit(count);
                                    if (!error) ((*self).*parse)();
                                });
    }

    void onHead(const error_code& error) {
        if (error == http::error::header_limit || error == http::error::buffer_overflow)
            return send({.status = httpStatus::kHeadTooLarge});
        if (isMalformed(error)) return send({.status = httpStatus::kBadRequest});
        if (error) return;
        if (const auto refusal = refusalOf(parser_.get())) return send({.status = *refusal});

        const auto& request = parser_.get();
        // Taken now: a chunked body's trailer joins the fields once it is read, and may not say how the body is coded.
        coding_ = contentCodingOf(request);
        head_ = {std::string(request.method_string()), std::string(request.target()),
                 std::string(request[http::field::content_type])};
        if (auto answer = serving_.routes.answerHead(head_)) return send(std::move(*answer));
        const std::uint64_t length = parser_.content_length().value_or(0);
        if (length > kLargestRequest) return send(Routes::refuseBody(httpStatus::kTooLarge));
        // A body of a known length is given its room at once, before the client sends it.
        if (!bodyRoom_.hold(length)) return send(Routes::busy());
        parser_.body_limit(kLargestRequest);
        stream_.expires_after(kBodyDeadline);
        if (beast::iequals(request[http::field::expect], kContinueExpected)) return sendContinue();
        parseBody();
    }

    /// A client that asks waits for this before it sends the body, or until it tires of waiting.
    void sendContinue() {
        continue_ = {http::status::continue_, kHttpVersion};
        http::async_write(stream_, continue_, [self = shared_from_this()](error_code error, std::size_t) {
            if (!error) self->parseBody();
        });
    }

    /// Each time that more of the body has come, or it may: after the head, after the continue, after each read.
    void parseBody() {
        error_code error;
        while (!parser_.is_done() && buffer_.size() > 0 && !error) {
            if (!makeRoomForBody()) return send(Routes::busy());
            buffer_.consume(parser_.put(buffer_.data(), error));
        }
        if (error == http::error::body_limit) return send(Routes::refuseBody(httpStatus::kTooLarge));
        if (error && error != http::error::need_more) {
            if (isMalformed(error)) send(Routes::refuseBody(httpStatus::kBadRequest));
            return;
        }
        if (parser_.is_done()) return onBody();
        // A line of the chunked form that is longer than what we hold of the stream.
        if (buffer_.size() + kReadSize > buffer_.max_size()) return send(Routes::refuseBody(httpStatus::kBadRequest));
        readMore(&Connection::parseBody);
    }

    /// The parser writes the body into a string that it lengthens by what it is given. The room is made here first,
    /// for all that the stream holds, so that the parser never grows the string itself. A body of a known length,
    /// whose room in the budget was taken with its head, has all of it at once: it is never copied as it grows, and
    /// a large block's memory is given by the system only as the body fills it.
    bool makeRoomForBody() {
        BodyString& body = parser_.get().body();
        const auto length = parser_.content_length();
        const std::size_t largest = std::min<std::size_t>(length.value_or(kLargestRequest), kLargestRequest);
        return bodyRoom_.makeRoom(body, length ? largest : body.size() + buffer_.size(), largest);
    }

    void onBody() {
        if (!stopWaiting()) return;
        if (coding_ == ContentCoding::Unknown) return send(Routes::refuseBody(httpStatus::kUnsupportedEncoding));
        asio::post(workersFor(coding_), [self = shared_from_this(), isPacked = coding_ == ContentCoding::Packed] {
            Answer answer = isPacked ? self->answerUnpacked() : self->answerForm(self->body());
            self->dropBody();
            asio::post(self->stream_.get_executor(),
                       [self, answer = std::move(answer)]() mutable { self->send(std::move(answer)); });
        });
    }

    const BodyString& body() const { return parser_.get().body(); }

    asio::thread_pool& workersFor(ContentCoding coding) {
        if (coding == ContentCoding::Packed || body().size() > kSmallBody) return serving_.largeBodies;
        return Routes::answersLarge(head_) ? serving_.largeAnswers : serving_.smallWork;
    }

    Answer answerForm(std::string_view form) { return serving_.routes.answer(head_, form, held_); }

    Answer answerUnpacked() {
        if (!held_.take(kUnpackedRoom)) return Routes::busy();
        Answer answer;
        {
            std::string form;
            form.reserve(kUnpackedRoom);
            switch (unpack(body(), kLargestRequest, form)) {
                case Unpacked::Whole: answer = answerForm(form); break;
                case Unpacked::TooLarge: answer = Routes::refuseBody(httpStatus::kTooLarge); break;
                case Unpacked::Damaged: answer = Routes::refuseBody(httpStatus::kBadRequest); break;
            }
        }
        held_.giveBack(kUnpackedRoom);
        return answer;
    }

    void dropBody() { bodyRoom_.drop(parser_.get().body()); }

    void send(Answer answer) {
        if (!stopWaiting()) return;
        // Whatever the answer, the body is done with once it is sent: it goes at once, and its room with it, rather
        // than linger with the connection.
        dropBody();
        if (!answer.file.empty()) return sendFile(answer);
        if (answer.pieces) return sendPieces(answer);
        response_.body() = std::move(answer.body);
        write(response_, answer);
    }

    /// The head, and then each piece, made on the workers once the system has taken the last.
    void sendPieces(Answer& answer) {
        pieces_ = std::move(answer.pieces);
        error_code ignored;
        stream_.socket().set_option(UnsentLimit(kUnsentPieceBytes), ignored);
        startAnswer(piecesHead_, answer);
        piecesHead_.content_length(pieces_->size());
        stream_.expires_after(kAnswerStall);
        http::async_write(stream_, piecesHead_, [self = shared_from_this()](error_code error, std::size_t) {
            if (!error) self->makePiece();
        });
    }

    void makePiece() {
        if (!pieces_->hasMore()) {
            freeAnswer();
            return linger();
        }
        asio::post(serving_.largeAnswers, [self = shared_from_this()] {
            const auto piece = self->pieces_->next();
            asio::post(self->stream_.get_executor(), [self, piece] { self->sendPiece(piece); });
        });
    }

    void sendPiece(std::optional<std::string_view> piece) {
        if (!piece) return reset();
        writePiece(*piece);
    }

    /// As much of the piece as the system takes now, in one write. Each write has the answer's time anew, so that a
    /// client on a slow link that goes on taking the pieces gets them all, while one that stops taking them is cut off.
    void writePiece(std::string_view rest) {
        stream_.expires_after(kAnswerStall);
        stream_.async_write_some(asio::buffer(rest),
                                 [self = shared_from_this(), rest](error_code error, std::size_t sent) {
                                     if (error) return;
                                     if (sent < rest.size()) return self->writePiece(rest.substr(sent));
                                     self->makePiece();
                                 });
    }

    /// From the file, a piece at a time as the client takes it.
    void sendFile(const Answer& answer) {
        if (!serving_.descriptors.takeForFile()) return send(Routes::busy());
        holdsFile_ = true;
        Shelf::OpenedFile opened = serving_.routes.openFile(answer);
        if (opened.state == Shelf::OpenedFile::State::Absent) return send({.status = httpStatus::kNotFound});
        if (opened.state == Shelf::OpenedFile::State::Unreadable) return send(Routes::busy());
        beast::file file;
        file.native_handle(opened.descriptor.release());
        error_code error;
        fileResponse_.body().reset(std::move(file), error);
        if (error) return send(Routes::busy());
        error_code ignored;
        stream_.socket().set_option(tcp::socket::send_buffer_size(kFileSendBuffer), ignored);
        write(fileResponse_, answer);
    }

    template <class Body>
    void startAnswer(http::response<Body>& response, const Answer& answer) {
        response.result(static_cast<unsigned>(answer.status));
        response.version(kHttpVersion);
        if (!answer.contentType.empty()) response.set(http::field::content_type, answer.contentType);
        if (!answer.allowedMethods.empty()) response.set(http::field::allow, answer.allowedMethods);
        if (answer.status == httpStatus::kUnavailable) response.set(http::field::retry_after, kRetryAfter);
        response.keep_alive(false);
        response.prepare_payload();
        waitForClient(Stage::Answer);
    }

    template <class Body>
    void write(http::response<Body>& response, const Answer& answer) {
        startAnswer(response, answer);
        auto serializer = std::make_shared<http::response_serializer<Body>>(response);
        // A HEAD is answered with the head that a GET would have.
        serializer->split(head_.method == kHeadMethod);
        writeSome(std::move(serializer));
    }

    /// A piece of the answer, as much as the system takes now: each has the same time to go, so that the deadline is
    /// on the client's pace, not on the whole answer.
    template <class Body>
    void writeSome(std::shared_ptr<http::response_serializer<Body>> serializer) {
        stream_.expires_after(kAnswerStall);
        http::async_write_some(
            stream_, *serializer, [self = shared_from_this(), serializer](error_code error, std::size_t) {
                if (error) return;
                const bool isWhole = serializer->split() ? serializer->is_header_done() : serializer->is_done();
                if (!isWhole) return self->writeSome(serializer);
                self->freeAnswer();
                self->linger();
            });
    }

    /// Once the system has taken all of the answer, it sends the rest while the connection lingers. The body went
    /// when the answer was sent, so that what the share holds now is the answer's room alone: the two go together.
    void freeAnswer() {
        BodyString().swap(response_.body());
        pieces_.reset();
        held_.giveBack(held_.held());
    }

    void linger() {
        if (isWaiting_) serving_.waiting.linger(waitTicket_);
        stage_ = Stage::Lingering;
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

    Stream stream_;
    Serving& serving_;
    Budget::Share held_;
    BodyRoom bodyRoom_{held_};
    std::function<void()> onClosed_;
    beast::flat_buffer buffer_{kReadBufferSize};
    http::request_parser<MappedStringBody> parser_;
    std::size_t headSize_ = 0;
    Head head_;
    ContentCoding coding_ = ContentCoding::Plain;
    http::response<http::empty_body> continue_;
    http::response<MappedStringBody> response_;
    http::response<http::file_body> fileResponse_;
    http::response<http::empty_body> piecesHead_;
    std::shared_ptr<PiecedBody> pieces_;
    bool holdsFile_ = false;
    WaitingConnections::Ticket waitTicket_ = 0;
    bool isWaiting_ = false;
    Stage stage_ = Stage::Request;
};

}  // namespace

void serveConnection(tcp::socket socket, Serving& serving, std::function<void()> onClosed) {
    std::make_shared<Connection>(std::move(socket), serving, std::move(onClosed))->start();
}

}  // namespace server
