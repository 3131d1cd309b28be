#pragma once

#include <boost/asio/ip/tcp.hpp>

#include <functional>

namespace boost::asio {
class thread_pool;
}

namespace server {

class Budget;
class Descriptors;
class Routes;
class WaitingConnections;

/// What every connection shares.
struct Serving {
    const Routes& routes;
    Budget& budget;
    Descriptors& descriptors;
    WaitingConnections& waiting;
    /// Where a request's work runs once its body is whole, off the threads that serve the connections: the unpacking,
    /// the checks and the database. Large bodies, calls whose answers may be large and the rest each have their own
    /// workers, so that small requests never wait behind large ones.
    boost::asio::thread_pool& smallWork;
    boost::asio::thread_pool& largeBodies;
    boost::asio::thread_pool& largeAnswers;
};

/// Serves one request on a connection that has just been accepted, and closes it. The head and the body must each
/// come within a deadline and a limit, and no thread waits for them: the connection lives in the handlers that it has
/// queued on the socket's executor. Until its request is whole, it is among `serving.waiting`, which may cut it off.
/// `onClosed` runs once it is over.
void serveConnection(boost::asio::ip::tcp::socket socket, Serving& serving, std::function<void()> onClosed);

}  // namespace server
