#pragma once

#include <cstddef>
#include <string>

namespace httplib {
class Server;
}

namespace server {

class Accounts;
class Shelf;

/// The most that a request's body may hold, however it is sent.
constexpr std::size_t kLargestRequest = std::size_t{4} << 20;

/// Has the server answer the game's calls. `root` is its own address, with the closing slash.
void addRoutes(httplib::Server& server, const std::string& root, Accounts& accounts, const Shelf& shelf);

}  // namespace server
