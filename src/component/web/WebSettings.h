#pragma once

#include <string>

#include "component/SingletonT.h"
#include "engine/net/HttpMessages.h"

namespace cc {

/// Where the web services are. The application fills these in at start-up; a request to an address that was left
/// empty fails without a connection being opened.
struct WebSettings : SingletonT<WebSettings> {
    /// The game's own service, such as "http://127.0.0.1:8080/".
    std::string serverRoot;
    /// The same for challenge rankings, which may have a host of their own.
    std::string challengeRoot;
    /// Answers a GET with a JSON object that has a "countryCode".
    std::string geolocationUrl;

    engine::HttpLimits limits{.connectTimeout = std::chrono::seconds(5)};
};

}  // namespace cc
