#include "support/server/GameServer.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string_view>

#include "engine/io/Database.h"
#include "host/desktop/DesktopHost.h"
#include "server/Accounts.h"
#include "support/files/Paths.h"

namespace support {

namespace {

/// Whoever runs as root reads every file whatever its mode, by these two capabilities. Without them in the bounding
/// set, the program that is started next runs without them.
bool dropFileModeOverrides() {
    return prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0) == 0 &&
           prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH, 0, 0, 0) == 0;
}

void confine(const ServerConfinement& confinement) {
    if (confinement.descriptorLimit) {
        const auto count = static_cast<rlim_t>(*confinement.descriptorLimit);
        const rlimit limit{.rlim_cur = count, .rlim_max = count};
        if (setrlimit(RLIMIT_NOFILE, &limit) != 0) _exit(EXIT_FAILURE);
    }
    if (confinement.obeysFileModes && geteuid() == 0 && !dropFileModeOverrides()) _exit(EXIT_FAILURE);
}

}  // namespace

void GameServer::start(ServerConfinement confinement) {
    stop();
    const std::string program = buildPath("bin/thistledown-server");
    const std::string folder = data_.path();
    int ends[2];
    ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
    process_ = fork();
    if (process_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        confine(confinement);
        dup2(ends[1], STDOUT_FILENO);
        execl(program.c_str(), program.c_str(), "--port", "0", "--data", folder.c_str(), nullptr);
        _exit(EXIT_FAILURE);
    }
    close(ends[1]);

    url_.clear();
    for (char next = 0; read(ends[0], &next, 1) == 1 && next != '\n';) url_ += next;
    close(ends[0]);
    ASSERT_NE(url_, "") << program << " did not start";
}

void GameServer::stop() {
    if (process_ < 0) return;
    kill(process_, SIGTERM);
    waitpid(process_, nullptr, 0);
    process_ = -1;
}

std::size_t GameServer::statusBytes(std::string_view field) const {
    constexpr std::size_t kBytesInKilobyte = 1024;
    std::ifstream status(fmt::format("/proc/{}/status", process_));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field) && line[field.size()] == ':')
            return std::stoul(line.substr(field.size() + 1)) * kBytesInKilobyte;
    }
    ADD_FAILURE() << "the server's process tells no " << field;
    return 0;
}

int GameServer::port() const {
    const auto digits = url_.substr(url_.rfind(':') + 1);
    return std::atoi(digits.c_str());
}

std::string GameServer::save() const {
    const auto saves = query(fmt::format("SELECT save FROM saves WHERE uid = '{}'", DesktopHost::kAccountId));
    return saves.empty() ? "" : saves.front();
}

void GameServer::storeSave(const std::string& json) const {
    server::Accounts accounts;
    EXPECT_TRUE(accounts.open(data_.path()) && accounts.storeSave(DesktopHost::kAccountId, json));
}

std::vector<std::string> GameServer::query(const std::string& sql) const {
    std::vector<std::string> column;
    engine::Database database;
    EXPECT_TRUE(database.open(fmt::format("{}/{}", data_.path(), server::Accounts::kFileName)) &&
                database.query(sql, {}, [&](const auto& row) { column.emplace_back(row.text(0)); }))
        << database.error();
    return column;
}

}  // namespace support
