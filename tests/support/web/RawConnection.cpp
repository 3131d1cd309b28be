/*
 * Opens a socket to the loopback address, sends bytes exactly as given, and reads until the
 * connection ends, enough has come or time is up. socket_ is -1 when there is no connection, and
 * the methods that use it check for that, so an object whose connection failed can still be
 * called. statusOf and bodyOf work on the text of a response alone.
 */
#include "support/web/RawConnection.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>

namespace support {
namespace {

constexpr std::string_view kStatusLineStart = "HTTP/1.1 ";
constexpr std::string_view kEndOfHeaders = "\r\n\r\n";
constexpr std::size_t kReadSize = 64 * 1024;

}  // namespace

RawConnection::RawConnection(int port, int receiveBuffer) : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // Set before the connection, whose window is agreed as it is made.
    if (socket_ >= 0 && receiveBuffer > 0)
        ::setsockopt(socket_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (socket_ >= 0 && ::connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return;
    ADD_FAILURE() << "can't connect to port " << port;
    if (socket_ >= 0) ::close(socket_);
    // Keeps the destructor from closing the number again, which may belong to another file by
    // then.
    socket_ = -1;
}

RawConnection::~RawConnection() {
    if (socket_ >= 0) ::close(socket_);
}

bool RawConnection::send(std::string_view bytes) {
    while (!bytes.empty() && socket_ >= 0) {
        // Without the flag, writing to a connection that the server has closed would end the test's process.
        const ssize_t sent = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return false;
        // The system may take only a part: if 60 of 100 bytes went, the next round sends the other
        // 40.
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return socket_ >= 0;
}

void RawConnection::finishSending() {
    if (socket_ >= 0) ::shutdown(socket_, SHUT_WR);
}

std::string RawConnection::receive(std::chrono::milliseconds patience, std::size_t most) {
    std::string received;
    const auto deadline = std::chrono::steady_clock::now() + patience;
    char buffer[kReadSize];
    while (socket_ >= 0 && received.size() < most) {
        // Worked out afresh in each round, so that a server that sends a byte now and then can't
        // stretch the wait beyond `patience`.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd readable{.fd = socket_, .events = POLLIN, .revents = 0};
        if (left.count() <= 0 || ::poll(&readable, 1, static_cast<int>(left.count())) <= 0) break;
        // A reset after the response, from a server that left some of the request unread, ends it like a close.
        const ssize_t count = ::recv(socket_, buffer, std::min(sizeof buffer, most - received.size()), 0);
        // Only recv can tell that the connection has ended. Running out of time or reaching `most`
        // leaves the loop without setting this.
        hasEnded_ = count <= 0;
        if (hasEnded_) break;
        received.append(buffer, static_cast<std::size_t>(count));
    }
    return received;
}

int RawConnection::statusOf(std::string_view response) {
    if (!response.starts_with(kStatusLineStart)) return 0;
    response.remove_prefix(kStatusLineStart.size());
    int status = 0;
    // `HTTP/1.1 404 Not Found` has become `404 Not Found`, and the parsing stops at the blank:
    // 404. Without digits the status stays 0.
    std::from_chars(response.data(), response.data() + response.size(), status);
    return status;
}

// The result points into `response`, whose text must outlive it. It is empty while the blank line
// after the headers has not come.
std::string_view RawConnection::bodyOf(std::string_view response) {
    const auto end = response.find(kEndOfHeaders);
    return end == std::string_view::npos ? std::string_view{} : response.substr(end + kEndOfHeaders.size());
}

}  // namespace support
