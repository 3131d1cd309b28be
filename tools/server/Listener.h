#pragma once

#include <httplib.h>

#include <optional>

namespace server {

/// The library's HTTP server, on this machine only, set up so that clients which are silent or come in a burst hold
/// up nobody else. Routes holds each body to our limit.
class Listener : public httplib::Server {
public:
    static constexpr auto kHost = "127.0.0.1";
    static constexpr int kAnyPort = 0;

    Listener();

    /// The port, which is `port` unless that is kAnyPort; nothing if it can't be had.
    std::optional<int> bind(int port);
};

}  // namespace server
