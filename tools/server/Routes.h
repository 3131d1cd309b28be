#pragma once

#include <string>

namespace httplib {
class Server;
}

namespace server {

class Accounts;
class Shelf;

/// Has the server answer the game's calls. `root` is its own address, with the closing slash.
void addRoutes(httplib::Server& server, const std::string& root, Accounts& accounts, const Shelf& shelf);

}  // namespace server
