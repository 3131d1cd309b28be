#include <fmt/core.h>
#include <gmock/gmock.h>
#include <zlib.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "server/Routes.h"
#include "support/server/GameServer.h"
#include "support/server/ServicePaths.h"
#include "support/web/RawConnection.h"

namespace {

using namespace std::chrono_literals;
using namespace support::service;
using support::RawConnection;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr auto kRefusedField = R"("status":-1001)";
constexpr auto kAlreadyRegistered = R"("status":-1003)";
constexpr std::size_t kLimit = server::kLargestRequest;
constexpr std::size_t kChunkSize = 64 * 1024;
constexpr int kOk = 200;
constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;
constexpr int kMethodNotAllowed = 405;
constexpr int kTooLarge = 413;

std::string request(std::string_view method, std::string_view path, std::string_view headers, std::string_view body) {
    return fmt::format("{} {} HTTP/1.1\r\nHost: 127.0.0.1\r\n{}\r\n{}", method, path, headers, body);
}

std::string get(std::string_view path) {
    return request("GET", path, "", "");
}

/// As the game posts a form: with its length.
std::string post(std::string_view path, std::string_view form, std::string_view headers = "") {
    return request("POST", path,
                   fmt::format("Content-Type: application/x-www-form-urlencoded\r\n{}Content-Length: {}\r\n", headers,
                               form.size()),
                   form);
}

/// The closing empty chunk comes only if the body is `finished`.
std::string chunked(std::string_view method, std::string_view path, std::string_view form, bool finished = true) {
    std::string body;
    for (std::size_t start = 0; start < form.size(); start += kChunkSize) {
        const std::string_view chunk = form.substr(start, kChunkSize);
        body += fmt::format("{:x}\r\n{}\r\n", chunk.size(), chunk);
    }
    if (finished) body += "0\r\n\r\n";
    return request(method, path, "Transfer-Encoding: chunked\r\n", body);
}

std::string gzipped(std::string_view bytes) {
    constexpr int kGzipWindow = 15 + 16;
    constexpr int kMemoryLevel = 8;
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, kGzipWindow, kMemoryLevel, Z_DEFAULT_STRATEGY);
    std::string packed(deflateBound(&stream, bytes.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

/// A save with a letter that is two bytes of UTF-8, padded so that its form is `size` bytes long.
struct PaddedSave {
    static constexpr std::string_view kFormStart = R"(&udata={"name":"caf%C3%A9","pad":")";
    static constexpr std::string_view kJsonStart = R"({"name":"café","pad":")";
    static constexpr std::string_view kEnd = R"("})";

    PaddedSave(std::string_view uid, std::size_t size)
        : padding(size - fmt::format("uid={}", uid).size() - kFormStart.size() - kEnd.size(), 'a'),
          form(fmt::format("uid={}{}{}{}", uid, kFormStart, padding, kEnd)),
          json(fmt::format("{}{}{}", kJsonStart, padding, kEnd)) {}

    std::string padding;
    std::string form;
    std::string json;
};

class Server : public testing::Test {
protected:
    std::string exchange(std::string_view bytes) const {
        RawConnection connection(server.port());
        connection.send(bytes);
        return connection.receive();
    }

    std::string saveOf(std::string_view uid) const {
        const auto saves = server.query(fmt::format("SELECT save FROM saves WHERE uid = '{}'", uid));
        return saves.empty() ? "" : saves.front();
    }

    support::GameServer server;
};

TEST_F(Server, RefusesHostileRequestsAndStoresNothingOfThem) {
    server.data().write("levels/1.json", "{}");
    const std::string overTheLimit = PaddedSave("big", kLimit + 1).form;
    const std::string multipart =
        "--edge\r\nContent-Disposition: form-data; name=\"uid\"\r\n\r\nparts\r\n"
        "--edge\r\nContent-Disposition: form-data; name=\"udata\"\r\n\r\n{}\r\n--edge--\r\n";
    const struct {
        const char* what;
        std::string request;
        int status;
        const char* says = "";
    } cases[] = {
        {"a save with more after a NUL", post(kPushPath, "uid=nul&udata={}%00<html>"), kOk, kRefusedField},
        {"a save that is not UTF-8", post(kPushPath, R"(uid=latin&udata={"name":"caf%E9"})"), kOk, kRefusedField},
        {"a save with a half of a UTF-16 pair", post(kPushPath, R"(uid=half&udata={"name":"%ED%A0%80"})"), kOk,
         kRefusedField},
        {"a length over the limit", post(kPushPath, overTheLimit), kTooLarge},
        {"chunks over the limit", chunked("POST", kPushPath, overTheLimit), kTooLarge},
        {"chunks that go on past the limit", chunked("POST", kPushPath, overTheLimit, /*finished=*/false), kTooLarge},
        {"a small body that inflates past the limit",
         post(kPushPath, gzipped(overTheLimit), "Content-Encoding: gzip\r\n"), kTooLarge},
        {"a multipart form",
         request("POST", kPushPath,
                 fmt::format("Content-Type: multipart/form-data; boundary=edge\r\nContent-Length: {}\r\n",
                             multipart.size()),
                 multipart),
         kBadRequest},
        {"a body for a path that takes none", chunked("POST", "/nowhere", overTheLimit, /*finished=*/false), kNotFound},
        {"a body by a method that we do not serve", chunked("PUT", kPushPath, overTheLimit, /*finished=*/false),
         kMethodNotAllowed},
        {"a NUL in the path of a file", get("/levels/1.json%00.txt"), kNotFound},
    };
    for (const auto& [what, request, status, says] : cases) {
        SCOPED_TRACE(what);
        const std::string response = exchange(request);
        EXPECT_EQ(RawConnection::statusOf(response), status) << response.substr(0, 200);
        EXPECT_THAT(RawConnection::bodyOf(response), HasSubstr(says));
    }
    EXPECT_THAT(server.query("SELECT uid FROM saves"), IsEmpty());
    EXPECT_EQ(RawConnection::statusOf(exchange(get(kCountryPath))), kOk);
}

TEST_F(Server, StoresASaveUpToTheLimitAsItCameHoweverItIsSent) {
    const PaddedSave byLength("length", kLimit);
    const PaddedSave inChunks("chunks", kLimit);
    const PaddedSave compressed("gzip", kLimit);
    for (const std::string& sent : {post(kPushPath, byLength.form), chunked("POST", kPushPath, inChunks.form),
                                    post(kPushPath, gzipped(compressed.form), "Content-Encoding: gzip\r\n")}) {
        EXPECT_THAT(exchange(sent), HasSubstr(R"("status":1,)"));
    }
    EXPECT_EQ(saveOf("length"), byLength.json);
    EXPECT_EQ(saveOf("chunks"), inChunks.json);
    EXPECT_EQ(saveOf("gzip"), compressed.json);
}

TEST_F(Server, RegisteringAKnownIdAgainChangesNothing) {
    EXPECT_THAT(exchange(post(kRegisterPath, "uid=7&uinfo=first")), HasSubstr(R"("status":1,)"));
    EXPECT_THAT(exchange(post(kRegisterPath, "uid=7&uinfo=second")), HasSubstr(kAlreadyRegistered));
    EXPECT_THAT(server.query("SELECT info FROM users"), ElementsAre("first"));
}

TEST_F(Server, SilentClientsHoldUpNobody) {
    constexpr int kSilentClients = 100;
    std::vector<std::unique_ptr<RawConnection>> silent;
    for (int client = 0; client < kSilentClients; ++client)
        silent.push_back(std::make_unique<RawConnection>(server.port()));

    const auto start = std::chrono::steady_clock::now();
    const std::string response = exchange(get(kCountryPath));
    const auto delay = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    RecordProperty("delayMilliseconds", std::to_string(delay.count()));
    EXPECT_EQ(RawConnection::statusOf(response), kOk);
    EXPECT_LT(delay, 1s);
}

TEST_F(Server, DropsAConnectionThatNeverStartsItsRequest) {
    // Well before the five seconds that each read of a request may take, so that more silent clients than workers
    // hold up the others only briefly.
    constexpr auto kPatience = 4s;
    RawConnection silent(server.port());
    EXPECT_EQ(silent.receive(kPatience), "");
    EXPECT_TRUE(silent.hasEnded());
}

TEST_F(Server, ServesASlowClient) {
    constexpr auto kPause = 400ms;
    const std::string whole = post(kRegisterPath, "uid=slow&uinfo={}");
    RawConnection connection(server.port());
    for (std::size_t start = 0; start < whole.size(); start += whole.size() / 4) {
        std::this_thread::sleep_for(kPause);
        connection.send(std::string_view(whole).substr(start, whole.size() / 4));
    }
    EXPECT_THAT(connection.receive(), HasSubstr(R"("status":1,)"));
}

}  // namespace
