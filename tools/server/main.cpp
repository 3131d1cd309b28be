#include <malloc.h>
#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>

#include "engine/base/Log.h"
#include "engine/platform/LeakChecks.h"
#include "server/Accounts.h"
#include "server/Descriptors.h"
#include "server/Listener.h"
#include "server/Routes.h"
#include "server/Shelf.h"

// Its tests measure its memory from outside. The address checker keeps freed memory for a while, to catch its later
// use, and a server that frees 256 MB a second would seem to hold that much more; here it keeps a little.
extern "C" const char* engineProgramAsanOptions() {
    return "quarantine_size_mb=16";
}

namespace {

constexpr int kLastPort = 65535;
/// Unpacked forms, decoded values and the database's copies of rows, of up to 4 MB, come and go by the hundred on the
/// workers (the bodies of requests and answers have mappings of their own: BodyString). In one heap, what any worker
/// frees, any other reuses, where heaps of their own would each keep large blocks that only their threads reuse. The
/// budget gives what the heap keeps back to the system once a load is over.
constexpr int kHeaps = 1;

/// The build puts the programs in bin/, beside content/.
std::string samplePictures() {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "content/samples";
}

/// Refused at the start, rather than a server that listens and never accepts.
bool hasDescriptorsToServe() {
    const int limit = server::Descriptors::processLimit();
    if (limit >= server::Descriptors::kFewestToServe) return true;
    engine::logError("a limit of {} open files leaves none for a connection; the server needs at least {}", limit,
                     server::Descriptors::kFewestToServe);
    return false;
}

int serve(int wantedPort, const std::string& folder) {
    if (!hasDescriptorsToServe()) return EXIT_FAILURE;
    mallopt(M_ARENA_MAX, kHeaps);
    const server::Shelf shelf(folder);
    server::Accounts accounts;
    if (!shelf.stock(samplePictures()) || !accounts.open(folder)) return EXIT_FAILURE;

    server::Listener http;
    const auto port = http.bind(wantedPort);
    if (!port) {
        engine::logError("can't listen on port {}", wantedPort);
        return EXIT_FAILURE;
    }
    const std::string root = fmt::format("http://{}:{}/", server::Listener::kHost, *port);
    const server::Routes routes(root, accounts, shelf);

    std::cout << root << std::endl;
    http.serve(routes);
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    int port = server::Listener::kAnyPort;
    std::string folder;
    CLI::App commandLine("Stands in for the game's web service, on this machine only. Prints its address when ready.",
                         "thistledown-server");
    commandLine.add_option("--port", port, "0 takes any free port")
        ->required()
        ->type_name("N")
        ->check(CLI::Range(server::Listener::kAnyPort, kLastPort).description(""));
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
