#pragma once

#include <boost/asio/ip/tcp.hpp>

#include <functional>

namespace server {

class Routes;

/// Serves one request on a connection that has just been accepted, and closes it. The head and the body must each
/// come within a deadline and a limit, and no thread waits for them: the connection lives in the handlers that it has
/// queued on the socket's executor. `onClosed` runs once it is over.
void serveConnection(boost::asio::ip::tcp::socket socket, const Routes& routes, std::function<void()> onClosed);

}  // namespace server
