#include <httplib.h>

#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>

#include "engine/base/Log.h"
#include "server/Accounts.h"
#include "server/Routes.h"
#include "server/Shelf.h"

namespace {

constexpr auto kLoopback = "127.0.0.1";
constexpr int kAnyPort = 0;
constexpr int kLastPort = 65535;

/// The build puts the programs in bin/, beside content/.
std::string samplePictures() {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "content/samples";
}

std::optional<int> bindPort(httplib::Server& http, int port) {
    // The library's default would share the port with a server that is already there.
    http.set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    if (port != kAnyPort) return http.bind_to_port(kLoopback, port) ? std::optional(port) : std::nullopt;
    const int freePort = http.bind_to_any_port(kLoopback);
    return freePort > 0 ? std::optional(freePort) : std::nullopt;
}

int serve(int wantedPort, const std::string& folder) {
    const server::Shelf shelf(folder);
    server::Accounts accounts;
    if (!shelf.stock(samplePictures()) || !accounts.open(folder)) return EXIT_FAILURE;

    httplib::Server http;
    const auto port = bindPort(http, wantedPort);
    if (!port) {
        engine::logError("can't listen on port {}", wantedPort);
        return EXIT_FAILURE;
    }
    const std::string root = fmt::format("http://{}:{}/", kLoopback, *port);
    server::addRoutes(http, root, accounts, shelf);
    for (const std::string name : server::Shelf::kFolders) http.set_mount_point("/" + name + "/", folder + "/" + name);
    http.set_payload_max_length(server::kLargestRequest);
    // A connection that is kept alive would tie one of the few worker threads up.
    http.set_keep_alive_max_count(1);

    std::cout << root << std::endl;
    return http.listen_after_bind() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    int port = kAnyPort;
    std::string folder;
    CLI::App commandLine("Stands in for the game's web service, on this machine only. Prints its address when ready.",
                         "thistledown-server");
    commandLine.add_option("--port", port, "0 takes any free port")
        ->required()
        ->type_name("N")
        ->check(CLI::Range(kAnyPort, kLastPort).description(""));
    commandLine.add_option("--data", folder, "Where saves, packs and levels are kept")->required()->type_name("DIR");
    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::Success& helpRequest) {
        return commandLine.exit(helpRequest);
    } catch (const CLI::Error& error) {
        engine::logError("{}", error.what());
        return EXIT_FAILURE;
    }
    return serve(port, folder);
}
