#pragma once

#include <chrono>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

namespace support {

/// A plain TCP connection to a port of 127.0.0.1, for requests that no well-behaved client sends: in pieces, with
/// pauses, never finished, or not at all.
///
///     RawConnection connection(port);
///     connection.send("GET / HTTP/1.1\r\n\r\n");
///     EXPECT_EQ(RawConnection::statusOf(connection.receive()), 404);
class RawConnection {
public:
    /// With `receiveBuffer`, the system is asked for a receive buffer of that many bytes, as a phone's may be, so that
    /// little of an answer that it does not read leaves the server.
    explicit RawConnection(int port, int receiveBuffer = 0);
    ~RawConnection();
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool isOpen() const { return socket_ >= 0; }
    /// False once the other end takes no more.
    bool send(std::string_view bytes);
    /// Shuts this end's sending side, as a client does that has said all it will; it can still receive.
    void finishSending();
    /// All that the other end sends until it closes the connection, or until `patience` is over; or the first `most`
    /// bytes of it.
    std::string receive(std::chrono::milliseconds patience = std::chrono::seconds(10),
                        std::size_t most = std::numeric_limits<std::size_t>::max());
    /// Whether the other end has closed the connection, as far as `receive` has seen.
    bool hasEnded() const { return hasEnded_; }

    /// The status code of an HTTP response; 0 if there is none.
    static int statusOf(std::string_view response);
    /// What follows the headers of an HTTP response.
    static std::string_view bodyOf(std::string_view response);

private:
    int socket_ = -1;
    bool hasEnded_ = false;
};

}  // namespace support
