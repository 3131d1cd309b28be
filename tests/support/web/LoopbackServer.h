#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace support {

/// A real HTTP server on a free port of 127.0.0.1, which gives set answers and remembers what it was asked.
/// A path that has no answer gets a 404.
class LoopbackServer {
public:
    /// Plain HTTP, or HTTPS with a certificate that the server signed itself and nobody trusts.
    enum class Security { Plain, SelfSigned };

    struct Request {
        std::string method;
        std::string path;
        /// The path and query, as sent.
        std::string target;
        std::string body;
        /// The body, decoded as a form.
        std::map<std::string, std::string> fields;
    };

    struct Reply {
        std::string body;
        int status = 200;
        /// For a redirect.
        std::string location;
        /// Says nothing until the server is destroyed.
        bool stalls = false;
    };

    /// An address at which nobody listens.
    static constexpr auto kRefusingUrl = "http://127.0.0.1:1/";

    explicit LoopbackServer(Security security = Security::Plain);
    ~LoopbackServer();

    std::string url(const std::string& path = "/") const;
    void answer(const std::string& path, Reply reply);

    /// In order of arrival: all of them, or those for one path.
    std::vector<Request> requests(const std::string& path = {}) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace support
