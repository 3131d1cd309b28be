#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "server/Budget.h"
#include "server/Descriptors.h"
#include "server/Routes.h"
#include "support/engine/AsanSettings.h"
#include "support/files/TempDir.h"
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
using testing::Matcher;
using testing::Not;

constexpr auto kRefusedField = R"("status":-1001)";
constexpr auto kAlreadyRegistered = R"("status":-1003)";
constexpr auto kAccepted = R"("status":1,)";
constexpr std::size_t kLimit = server::kLargestRequest;
constexpr std::size_t kChunkSize = 64 * 1024;
constexpr std::size_t kLargestHead = 16 * 1024;
constexpr int kOk = 200;
constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;
constexpr int kMethodNotAllowed = 405;
constexpr int kTooLarge = 413;
constexpr int kUnsupportedEncoding = 415;
constexpr int kHeadTooLarge = 431;
constexpr int kNotImplemented = 501;
constexpr int kUnavailable = 503;
constexpr auto kRetryAfter = "\r\nRetry-After: 1\r\n";
constexpr std::string_view kHttp11 = "HTTP/1.1";
/// How long an ordinary request may take, on a busy machine, where it takes a few milliseconds.
constexpr auto kQuickAnswer = 1s;
/// Far more than the server has threads, and enough to hold up a server that gave each connection a thread from a
/// pool of a few hundred.
constexpr int kManyClients = 300;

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
std::string chunksOf(std::string_view form, bool finished = true) {
    std::string body;
    for (std::size_t start = 0; start < form.size(); start += kChunkSize) {
        const std::string_view chunk = form.substr(start, kChunkSize);
        body += fmt::format("{:x}\r\n{}\r\n", chunk.size(), chunk);
    }
    if (finished) body += "0\r\n\r\n";
    return body;
}

/// `codings` are the body's transfer codings, which end in chunks.
std::string chunked(std::string_view method, std::string_view path, std::string_view form, bool finished = true,
                    std::string_view codings = "chunked") {
    return request(method, path, fmt::format("Transfer-Encoding: {}\r\n", codings), chunksOf(form, finished));
}

/// A header line of `size` bytes with its line end.
std::string padLine(std::size_t size) {
    return fmt::format("X-Pad: {}\r\n", std::string(size - 9, 'a'));
}

/// A head of `lines` header lines, each `lineSize` bytes long with its line end, that is never finished.
std::string headerLines(std::size_t lines, std::size_t lineSize) {
    const std::string line = padLine(lineSize);
    std::string head = fmt::format("GET {} HTTP/1.1\r\nHost: 127.0.0.1\r\n", kCountryPath);
    for (std::size_t count = 0; count < lines; ++count) head += line;
    return head;
}

/// A whole head of exactly `size` bytes, in header lines of `lineSize` and one shorter line.
std::string headOfSize(std::size_t size, std::size_t lineSize) {
    constexpr std::size_t kShortestLine = 10;
    constexpr std::string_view kEnd = "\r\n";
    std::string head = headerLines(0, lineSize);
    while (head.size() + lineSize + kShortestLine + kEnd.size() <= size) head += padLine(lineSize);
    return head + padLine(size - head.size() - kEnd.size()) + std::string(kEnd);
}

/// Where to cut `head` so that each piece ends one byte into its next line, and the parser, which takes whole lines,
/// keeps almost nothing of it between reads.
std::vector<std::string_view> piecesOneByteIntoLines(std::string_view head) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t end = head.find("\r\n"); end != std::string_view::npos; end = head.find("\r\n", end + 2)) {
        const std::size_t cut = std::min(end + 3, head.size());
        pieces.push_back(head.substr(start, cut - start));
        start = cut;
    }
    if (start < head.size()) pieces.push_back(head.substr(start));
    return pieces;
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

std::string_view firstHalf(std::string_view bytes) {
    return bytes.substr(0, bytes.size() / 2);
}

std::string_view secondHalf(std::string_view bytes) {
    return bytes.substr(bytes.size() / 2);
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

/// The descriptor limit that leaves room for `connections` at once.
int descriptorsFor(int connections) {
    return server::Descriptors::kFewestToServe - 1 + connections;
}

class Server : public testing::Test {
protected:
    std::string exchange(std::string_view bytes, std::chrono::milliseconds patience = 10s) const {
        RawConnection connection(server.port());
        connection.send(bytes);
        return connection.receive(patience);
    }

    std::string saveOf(std::string_view uid) const {
        const auto saves = server.query(fmt::format("SELECT save FROM saves WHERE uid = '{}'", uid));
        return saves.empty() ? "" : saves.front();
    }

    /// A path that is asked for, and the status of the answer that it should get.
    struct Asked {
        std::string path;
        int status;
    };
    void expectStatuses(std::initializer_list<Asked> askedPaths) const {
        for (const auto& [path, status] : askedPaths) {
            SCOPED_TRACE(path.substr(0, kShownPath));
            const std::string response = exchange(get(path));
            EXPECT_EQ(RawConnection::statusOf(response), status) << response.substr(0, kShownResponse);
        }
    }

    support::GameServer server;

private:
    static constexpr std::size_t kShownPath = 64;
    static constexpr std::size_t kShownResponse = 200;
};

TEST_F(Server, RefusesHostileRequestsAndStoresNothingOfThem) {
    server.data().write("levels/1.json", "{}");
    std::filesystem::create_symlink("/etc/passwd", server.data().path() + "/pictures/passwd.png");
    const std::string overTheLimit = PaddedSave("big", kLimit + 1).form;
    const std::string multipart =
        "--edge\r\nContent-Disposition: form-data; name=\"uid\"\r\n\r\nparts\r\n"
        "--edge\r\nContent-Disposition: form-data; name=\"udata\"\r\n\r\n{}\r\n--edge--\r\n";
    const std::string hostless = "uid=hostless&udata={}";
    const struct {
        const char* what;
        std::string request;
        int status;
        Matcher<std::string_view> says;
    } cases[] = {
        {"a save with more after a NUL", post(kPushPath, "uid=nul&udata={}%00<html>"), kOk, HasSubstr(kRefusedField)},
        {"a save that is not UTF-8", post(kPushPath, R"(uid=latin&udata={"name":"caf%E9"})"), kOk,
         HasSubstr(kRefusedField)},
        {"a save with a half of a UTF-16 pair", post(kPushPath, R"(uid=half&udata={"name":"%ED%A0%80"})"), kOk,
         HasSubstr(kRefusedField)},
        {"a length over the limit", post(kPushPath, overTheLimit), kTooLarge, HasSubstr(kRefusedField)},
        {"chunks over the limit", chunked("POST", kPushPath, overTheLimit), kTooLarge, HasSubstr(kRefusedField)},
        {"chunks that go on past the limit", chunked("POST", kPushPath, overTheLimit, /*finished=*/false), kTooLarge,
         HasSubstr(kRefusedField)},
        {"a small body that inflates past the limit",
         post(kPushPath, gzipped(overTheLimit), "Content-Encoding: gzip\r\n"), kTooLarge, HasSubstr(kRefusedField)},
        {"a body in an encoding that we do not know",
         post(kPushPath, "uid=packed&udata={}", "Content-Encoding: br\r\n"), kUnsupportedEncoding,
         HasSubstr(kRefusedField)},
        {"a multipart form",
         request("POST", kPushPath,
                 fmt::format("Content-Type: multipart/form-data; boundary=edge\r\nContent-Length: {}\r\n",
                             multipart.size()),
                 multipart),
         kBadRequest, HasSubstr(kRefusedField)},
        {"a body for a path that takes none", chunked("POST", "/nowhere", overTheLimit, /*finished=*/false), kNotFound,
         IsEmpty()},
        {"a body by a method that we do not serve", chunked("PUT", kPushPath, overTheLimit, /*finished=*/false),
         kMethodNotAllowed, IsEmpty()},
        {"a NUL in the path of a file", get("/levels/1.json%00.txt"), kNotFound, IsEmpty()},
        {"a path out of the folder of files", get("/levels/../server.db"), kNotFound, IsEmpty()},
        {"a link out of the data folder", get("/pictures/passwd.png"), kNotFound, IsEmpty()},
        {"a head of many lines", headerLines(64, 1024) + "\r\n", kHeadTooLarge, IsEmpty()},
        {"one header line that is too long", headerLines(1, 64 * 1024) + "\r\n", kHeadTooLarge, IsEmpty()},
        {"a transfer coding other than chunks, beside a length",
         post(kPushPath, "uid=coded&udata={}", "Transfer-Encoding: gzip\r\n"), kBadRequest, IsEmpty()},
        {"chunks that are then packed", post(kPushPath, "uid=coded&udata={}", "Transfer-Encoding: chunked, gzip\r\n"),
         kBadRequest, IsEmpty()},
        {"a plain form in chunks said to be packed",
         chunked("POST", kPushPath, "uid=coded&udata={}", /*finished=*/true, "gzip, chunked"), kNotImplemented,
         IsEmpty()},
        {"a packed form in chunks",
         chunked("POST", kPushPath, gzipped("uid=coded&udata={}"), /*finished=*/true, "gzip, chunked"), kNotImplemented,
         IsEmpty()},
        {"chunks named twice", chunked("POST", kPushPath, "uid=coded&udata={}", /*finished=*/true, "chunked, chunked"),
         kBadRequest, IsEmpty()},
        {"chunks with a parameter", chunked("POST", kPushPath, "uid=coded&udata={}", /*finished=*/true, "chunked;q=1"),
         kBadRequest, IsEmpty()},
        {"a body packed twice",
         post(kPushPath, gzipped(gzipped("uid=twice&udata={}")), "Content-Encoding: gzip, gzip\r\n"),
         kUnsupportedEncoding, HasSubstr(kRefusedField)},
        {"a body packed twice, said in two lines",
         post(kPushPath, gzipped(gzipped("uid=twice&udata={}")),
              "Content-Encoding: gzip\r\nContent-Encoding: gzip\r\n"),
         kUnsupportedEncoding, HasSubstr(kRefusedField)},
        {"a gzip body with bytes after its end",
         post(kPushPath, gzipped("uid=tail&udata={}") + "&uid=other", "Content-Encoding: gzip\r\n"), kBadRequest,
         HasSubstr(kRefusedField)},
        {"gzip members that together unpack past the limit",
         post(kPushPath, gzipped(firstHalf(overTheLimit)) + gzipped(secondHalf(overTheLimit)),
              "Content-Encoding: gzip\r\n"),
         kTooLarge, HasSubstr(kRefusedField)},
        {"HTTP/1.1 without a host",
         fmt::format("POST {} HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}", kPushPath, hostless.size(), hostless),
         kBadRequest, IsEmpty()},
        {"two hosts", post(kPushPath, "uid=hosts&udata={}", "Host: 127.0.0.2\r\n"), kBadRequest, IsEmpty()},
    };
    for (const auto& [what, request, status, says] : cases) {
        SCOPED_TRACE(what);
        const std::string response = exchange(request);
        EXPECT_EQ(RawConnection::statusOf(response), status) << response.substr(0, 200);
        EXPECT_THAT(RawConnection::bodyOf(response), says);
    }
    EXPECT_THAT(server.query("SELECT uid FROM saves"), IsEmpty());
    EXPECT_EQ(RawConnection::statusOf(exchange(get(kCountryPath))), kOk);
}

TEST_F(Server, TakesABodyOnlyInChunksAloneOrByItsLengthAndStoresNothingOfAnyOtherFraming) {
    // What the body is framed with beside the Transfer-Encoding lines. A server that reads such a list otherwise than
    // its parser does takes the body to end somewhere else than the parser does.
    enum class Framing { Chunks, Length, ChunksAndLength };
    const struct {
        const char* what;
        const char* transferEncoding;
        Framing framing;
        int status;
        std::string_view version = "HTTP/1.1";
    } cases[] = {
        {"chunks", "chunked", Framing::Chunks, kOk},
        {"chunks in HTTP/1.0, which has none", "chunked", Framing::Chunks, kBadRequest, "HTTP/1.0"},
        {"chunks in capitals, among blanks", " \t CHUNKED \t", Framing::Chunks, kOk},
        {"chunks in quotes", "\"chunked\"", Framing::Chunks, kBadRequest},
        {"a coding in quotes before chunks", "\"gzip\", chunked", Framing::Chunks, kBadRequest},
        {"a coding in quotes after chunks", "chunked, \"x\"", Framing::Chunks, kBadRequest},
        {"a parameter in quotes", "gzip;level=\"1\", chunked", Framing::Chunks, kBadRequest},
        {"an empty member after chunks", "chunked,", Framing::Chunks, kBadRequest},
        {"an empty member before chunks", ", chunked", Framing::Chunks, kBadRequest},
        {"two words in one member", "chunked chunked", Framing::Chunks, kBadRequest},
        {"chunks with a parameter among blanks", "chunked ; q=1", Framing::Chunks, kBadRequest},
        {"a parameter with no value", "gzip;level, chunked", Framing::Chunks, kBadRequest},
        {"an empty line beside a length", "", Framing::Length, kBadRequest},
        {"an empty line before chunks", "\r\nTransfer-Encoding: chunked", Framing::Chunks, kBadRequest},
        {"chunks on two lines", "chunked\r\nTransfer-Encoding: chunked", Framing::Chunks, kBadRequest},
        {"chunks beside a length", "chunked", Framing::ChunksAndLength, kBadRequest},
        {"a coding with a parameter before chunks", "gzip;level=1, chunked", Framing::Chunks, kNotImplemented},
        {"a coding on a line before chunks", "gzip\r\nTransfer-Encoding: chunked", Framing::Chunks, kNotImplemented},
    };
    for (std::size_t row = 0; row < std::size(cases); ++row) {
        const auto& [what, transferEncoding, framing, status, version] = cases[row];
        SCOPED_TRACE(what);
        const std::string uid = fmt::format("framed{}", row);
        const std::string form = fmt::format("uid={}&udata={{}}", uid);
        const std::string body = framing == Framing::Length ? form : chunksOf(form);
        std::string headers = fmt::format(
            "Content-Type: application/x-www-form-urlencoded\r\nTransfer-Encoding: {}\r\n", transferEncoding);
        if (framing != Framing::Chunks) headers += fmt::format("Content-Length: {}\r\n", body.size());
        std::string sent = request("POST", kPushPath, headers, body);
        sent.replace(sent.find(kHttp11), kHttp11.size(), version);
        const std::string response = exchange(sent);
        EXPECT_EQ(RawConnection::statusOf(response), status) << response.substr(0, 200);
        EXPECT_EQ(saveOf(uid).empty(), status != kOk);
    }
}

TEST_F(Server, DecodesAChunkedBodyAsItsHeadSaysWhateverItsTrailerSays) {
    // The trailer comes after the body, and HTTP lets it say nothing of how the body is framed or coded.
    const struct {
        const char* what;
        const char* trailer;
    } cases[] = {
        {"a coding that we do not know", "Content-Encoding: br\r\n"},
        {"a coding that we undo, of a body that is plain", "Content-Encoding: gzip\r\n"},
    };
    for (std::size_t row = 0; row < std::size(cases); ++row) {
        const auto& [what, trailer] = cases[row];
        SCOPED_TRACE(what);
        const std::string uid = fmt::format("trailed{}", row);
        std::string body = chunksOf(fmt::format("uid={}&udata={{}}", uid));
        body.insert(body.size() - std::string_view("\r\n").size(), trailer);
        const std::string response = exchange(
            request("POST", kPushPath,
                    "Content-Type: application/x-www-form-urlencoded\r\nTransfer-Encoding: chunked\r\n", body));
        EXPECT_THAT(response, HasSubstr(kAccepted)) << response.substr(0, 200);
        EXPECT_EQ(saveOf(uid), "{}");
    }
}

TEST_F(Server, ServesAFileOnlyFromInsideTheFolderThatItIsAskedFrom) {
    const support::TempDir& data = server.data();
    data.write("pictures/small.png", "png");
    data.write("levels/1.json", "{}");
    // The database's log, beside it, holds what was stored last.
    ASSERT_THAT(exchange(post(kPushPath, R"(uid=7&udata={"secret":1})")), HasSubstr(kAccepted));
    ASSERT_TRUE(data.has("server.db-wal"));
    const struct {
        const char* link;
        std::string target;
        const char* asked;
        int status;
    } cases[] = {
        {"pictures/db.png", "../server.db", "/pictures/db.png", kNotFound},
        {"pictures/absolute.png", data.path("server.db"), "/pictures/absolute.png", kNotFound},
        {"levels/x.json", "../server.db", "/levels/x.json", kNotFound},
        {"pictures/up", "..", "/pictures/up/server.db", kNotFound},
        {"pictures/wal.png", "../server.db-wal", "/pictures/wal.png", kNotFound},
        {"pictures/level.png", "../levels/1.json", "/pictures/level.png", kNotFound},
        {"pictures/alias.png", "small.png", "/pictures/alias.png", kOk},
        {"levels/alias.json", "1.json", "/levels/alias.json", kOk},
    };
    for (const auto& [link, target, asked, status] : cases) {
        SCOPED_TRACE(fmt::format("{} -> {}", link, target));
        std::filesystem::create_symlink(target, data.path(link));
        EXPECT_EQ(RawConnection::statusOf(exchange(get(asked))), status);
    }
    const std::string levels(RawConnection::bodyOf(exchange(post(kLevelsPath, ""))));
    EXPECT_THAT(levels, HasSubstr("levels/1.json"));
    EXPECT_THAT(levels, HasSubstr("levels/alias.json"));
    EXPECT_THAT(levels, Not(HasSubstr("x.json")));
}

/// Swaps two names in one step, over and over, as fast as it can, and leaves them as they were.
class Swapping {
public:
    Swapping(const std::string& one, const std::string& other)
        : thread_([=](const std::stop_token& stop) {
              bool isSwapped = false;
              while (!stop.stop_requested() || isSwapped) {
                  if (renameat2(AT_FDCWD, one.c_str(), AT_FDCWD, other.c_str(), RENAME_EXCHANGE) != 0) {
                      ADD_FAILURE() << one << ": " << std::strerror(errno);
                      return;
                  }
                  isSwapped = !isSwapped;
              }
          }) {}

private:
    std::jthread thread_;
};

/// Files and links in both folders of files, some inside them and some not: what expectServedOnlyFromInside() asks.
void stockInsideAndOut(const support::TempDir& data) {
    data.write("pictures/a.png", "png");
    data.write("pictures/sub/b.png", "png");
    data.write("levels/1.json", "{}");
    data.write("levels/sub/2.json", "{}");
    const std::pair<std::string, std::string> links[] = {
        {"pictures/alias.png", "a.png"},
        {"pictures/dd.png", "sub/../a.png"},
        {"pictures/out.png", "../server.db"},
        {"pictures/absolute.png", data.path("server.db")},
        {"pictures/up", ".."},
        {"levels/dd.json", "sub/../1.json"},
        {"levels/out.json", "../server.db"},
        {"levels/around.json", "../levels/1.json"},
    };
    for (const auto& [link, target] : links) std::filesystem::create_symlink(target, data.path(link));
    for (const char* fifo : {"pictures/fifo.png", "levels/fifo.json"})
        ASSERT_EQ(mkfifo(data.path(fifo).c_str(), S_IRUSR | S_IWUSR), 0);
}

class ServerBeneathItsFolders : public Server {
protected:
    void expectServedOnlyFromInside() const {
        expectStatuses({
            {"/pictures/a.png", kOk},
            {"/pictures/sub/b.png", kOk},
            {"/pictures/alias.png", kOk},
            {"/pictures/dd.png", kOk},
            {"/levels/1.json", kOk},
            {"/levels/dd.json", kOk},
            {"/pictures/out.png", kNotFound},
            {"/pictures/absolute.png", kNotFound},
            {"/pictures/up/server.db", kNotFound},
            {"/pictures/fifo.png", kNotFound},
            {"/levels/out.json", kNotFound},
            {"/levels/around.json", kNotFound},
            {"/levels/fifo.json", kNotFound},
        });
        const std::string levels = exchange(post(kLevelsPath, ""));
        EXPECT_EQ(RawConnection::statusOf(levels), kOk) << levels.substr(0, 200);
        const std::string_view listed = RawConnection::bodyOf(levels);
        EXPECT_THAT(listed, HasSubstr("levels/1.json"));
        EXPECT_THAT(listed, HasSubstr("levels/dd.json"));
        for (const char* unlisted : {"out.json", "around.json", "fifo.json"})
            EXPECT_THAT(listed, Not(HasSubstr(unlisted)));
    }
};

TEST_F(ServerBeneathItsFolders, ServesWhatIsInsideWhereASandboxRefusesOrDoesNotKnowTheCallThatResolvesBeneath) {
    stockInsideAndOut(server.data());
    for (const int error : {EPERM, EACCES, ENOSYS}) {
        SCOPED_TRACE(std::strerror(error));
        server.start({.openat2Error = error});
        expectServedOnlyFromInside();
    }
}

TEST_F(ServerBeneathItsFolders, ServesWhatIsInsideWithoutProcWhereTheSystemCanNotResolveBeneath) {
    if (support::hasAddressSanitizer()) GTEST_SKIP() << "the sanitizer's leak check needs /proc as the program ends";
    if (!support::canHideProc()) GTEST_SKIP() << "this process may not make a mount namespace of its own";
    stockInsideAndOut(server.data());
    server.start({.openat2Error = ENOSYS, .withoutProc = true});
    expectServedOnlyFromInside();
}

TEST_F(ServerBeneathItsFolders, AnswersADeepPictureAndAFolderThatMayNotBeSearchedAsTheSystemResolvesThemWhenItWalks) {
    // Far more folders than the descriptors that the server keeps for what its calls open.
    constexpr int kDepth = 150;
    namespace fs = std::filesystem;
    const support::TempDir& data = server.data();
    std::string deep = "pictures/";
    for (int depth = 0; depth < kDepth; ++depth) deep += "d/";
    data.write(deep + "deep.png", "png");
    data.write("pictures/nox/a.png", "png");
    fs::permissions(data.path("pictures/nox"), fs::perms::owner_read | fs::perms::owner_write);
    const struct {
        const char* way;
        std::optional<int> openat2Error;
    } ways[] = {{"resolved by the system", std::nullopt}, {"walked, where a sandbox refuses that", EPERM}};
    for (const auto& [way, openat2Error] : ways) {
        SCOPED_TRACE(way);
        server.start({.descriptorLimit = descriptorsFor(1), .obeysFileModes = true, .openat2Error = openat2Error});
        expectStatuses({
            {"/" + deep + "deep.png", kOk},
            {"/pictures/nox/", kNotFound},
            {"/pictures/nox/a.png", kUnavailable},
        });
    }
    fs::permissions(data.path("pictures/nox"), fs::perms::owner_all);
}

TEST_F(Server, ServesALinkThatStepsUpInsideItsFolderWhileFilesAreRenamedElsewhere) {
    constexpr auto kRenaming = 2s;
    constexpr int kClients = 4;
    constexpr auto kPatience = 5s;
    stockInsideAndOut(server.data());
    const support::TempDir elsewhere;
    elsewhere.write("one", "");
    elsewhere.write("other", "");
    std::atomic<int> pictures = 0;
    std::atomic<int> picturesNotServed = 0;
    std::atomic<int> lists = 0;
    std::atomic<int> listsWithoutTheLevel = 0;
    {
        const Swapping swapping(elsewhere.path("one"), elsewhere.path("other"));
        const auto end = std::chrono::steady_clock::now() + kRenaming;
        std::vector<std::jthread> clients;
        for (int client = 0; client < kClients; ++client) {
            clients.emplace_back([&] {
                while (std::chrono::steady_clock::now() < end) {
                    const std::string picture = exchange(get("/pictures/dd.png"), kPatience);
                    ++pictures;
                    if (RawConnection::statusOf(picture) != kOk || RawConnection::bodyOf(picture) != "png")
                        ++picturesNotServed;
                    const std::string list = exchange(post(kLevelsPath, ""), kPatience);
                    ++lists;
                    if (RawConnection::bodyOf(list).find("levels/dd.json") == std::string_view::npos)
                        ++listsWithoutTheLevel;
                }
            });
        }
    }
    RecordProperty("pictures", pictures.load());
    RecordProperty("lists", lists.load());
    EXPECT_GT(pictures.load(), 0);
    EXPECT_EQ(picturesNotServed.load(), 0);
    EXPECT_EQ(listsWithoutTheLevel.load(), 0);
}

TEST_F(Server, TakesANameTooLongForTheSystemForAbsent) {
    const std::string tooLong(NAME_MAX + 1, 'a');
    expectStatuses({{fmt::format("/pictures/{}.png", tooLong), kNotFound},
                    {fmt::format("/pictures/{}/a.png", tooLong), kNotFound}});
}

TEST_F(Server, TakesEachRunOfSlashesInAPathAsOneWithoutOpeningAWayOut) {
    const support::TempDir& data = server.data();
    data.write("pictures/small.png", "png");
    data.write("pictures/sub/deep.png", "png");
    data.write("levels/1.json", "{}");
    expectStatuses({
        {"/pictures//small.png", kOk},
        {"//pictures/small.png", kOk},
        {"/pictures///sub//deep.png", kOk},
        {"/pictures/%2Fsmall.png", kOk},
        {"/levels//1.json", kOk},
        {"/api//Index/getCountryCode", kOk},
        {"/pictures//../server.db", kNotFound},
        {"/pictures/%2F%2E%2E%2F%2Fserver.db", kNotFound},
        {"/pictures//", kNotFound},
    });
}

TEST_F(Server, ServesOnlyWhatIsInsideItsFolderWhileLinksAndAFifoTakeThePlaceOfFiles) {
    constexpr auto kSwapping = 2s;
    constexpr int kClients = 4;
    constexpr auto kPatience = 5s;
    const support::TempDir& data = server.data();
    data.write("secret.txt", "outside");
    data.write("pictures/sub/secret.txt", "inside");
    data.write("pictures/x.png", "png");
    std::filesystem::create_symlink("..", data.path("pictures/sub-out"));
    std::filesystem::create_symlink("../server.db", data.path("pictures/x-db.png"));
    ASSERT_EQ(mkfifo(data.path("pictures/x-fifo.png").c_str(), S_IRUSR | S_IWUSR), 0);
    const struct {
        const char* what;
        support::ServerConfinement confinement;
    } ways[] = {{"resolved by the system", {}}, {"walked, where a sandbox refuses that", {.openat2Error = EPERM}}};
    const struct {
        const char* what;
        const char* name;
        const char* swappedWith;
        const char* asked;
        const char* served;
    } cases[] = {
        {"a folder that becomes a link out of it", "pictures/sub", "pictures/sub-out", "/pictures/sub/secret.txt",
         "inside"},
        {"a picture that becomes a link to the database", "pictures/x.png", "pictures/x-db.png", "/pictures/x.png",
         "png"},
        {"a picture that becomes a FIFO", "pictures/x.png", "pictures/x-fifo.png", "/pictures/x.png", "png"},
    };
    for (const auto& [way, confinement] : ways) {
        SCOPED_TRACE(way);
        server.start(confinement);
        for (const auto& [what, name, swappedWith, askedFor, servedFile] : cases) {
            SCOPED_TRACE(what);
            // Bindings of their own, which the clients' lambdas can take.
            const std::string asked = askedFor;
            const std::string served = servedFile;
            std::atomic<int> servedCount = 0;
            std::atomic<int> unexpectedCount = 0;
            std::mutex firstUnexpectedLock;
            std::string firstUnexpected;
            {
                const Swapping swapping(data.path(name), data.path(swappedWith));
                const auto end = std::chrono::steady_clock::now() + kSwapping;
                std::vector<std::jthread> clients;
                for (int client = 0; client < kClients; ++client) {
                    clients.emplace_back([&] {
                        while (std::chrono::steady_clock::now() < end) {
                            const std::string response = exchange(get(asked), kPatience);
                            const int status = RawConnection::statusOf(response);
                            const bool isServed = status == kOk && RawConnection::bodyOf(response) == served;
                            if (isServed) ++servedCount;
                            if (isServed || status == kNotFound) continue;
                            if (unexpectedCount++ > 0) continue;
                            const std::scoped_lock lock(firstUnexpectedLock);
                            firstUnexpected = response.substr(0, 200);
                        }
                    });
                }
            }
            RecordProperty(
                fmt::format("servedBeside {}, {}", std::filesystem::path(swappedWith).filename().string(), way),
                servedCount.load());
            EXPECT_EQ(unexpectedCount.load(), 0) << "the first: " << testing::PrintToString(firstUnexpected);
            EXPECT_GT(servedCount.load(), 0);
            EXPECT_EQ(RawConnection::statusOf(exchange(get(kCountryPath), kPatience)), kOk);
        }
    }
}

TEST_F(Server, LimitsTheHeadHoweverItIsSplitAcrossReads) {
    constexpr std::size_t kFirstRead = 4 * 1024;
    constexpr std::size_t kLineSize = 512;
    constexpr auto kBetweenReads = 50ms;
    const struct {
        const char* what;
        std::size_t size;
        int status;
    } cases[] = {
        {"a head at the limit", kLargestHead, kOk},
        {"a head a byte over the limit", kLargestHead + 1, kHeadTooLarge},
        {"a head a fifth over the limit", 20'479, kHeadTooLarge},
    };
    for (const auto& [what, size, status] : cases) {
        SCOPED_TRACE(what);
        const std::string head = headOfSize(size, kLineSize);
        ASSERT_EQ(head.size(), size);
        // The first read ends one byte into a line.
        const std::size_t cut = head.find("\r\n", kFirstRead - 3) + 3;
        RawConnection connection(server.port());
        connection.send(std::string_view(head).substr(0, cut));
        std::this_thread::sleep_for(kBetweenReads);
        connection.send(std::string_view(head).substr(cut));
        EXPECT_EQ(RawConnection::statusOf(connection.receive()), status);
    }
}

TEST_F(Server, CutsOffAHeadSentInPacketsThatEachEndOneByteIntoALine) {
    constexpr std::size_t kLineSize = 512;
    constexpr auto kPause = 5ms;
    // Far more than the limit, and far less than what the head's deadline lets through at this pace.
    const std::string head = headerLines(1024, kLineSize);
    RawConnection connection(server.port());
    std::size_t sent = 0;
    std::string received;
    for (const std::string_view piece : piecesOneByteIntoLines(head)) {
        if (!received.empty() || connection.hasEnded() || !connection.send(piece)) break;
        sent += piece.size();
        received += connection.receive(kPause);
    }
    received += connection.receive();
    EXPECT_EQ(RawConnection::statusOf(received), kHeadTooLarge);
    // What the server may have read before it answered, and what was on its way meanwhile.
    EXPECT_LT(sent, 2 * kLargestHead);
}

TEST_F(Server, StoresASaveUpToTheLimitAsItCameHoweverItIsSent) {
    const PaddedSave byLength("length", kLimit);
    const PaddedSave inChunks("chunks", kLimit);
    const PaddedSave compressed("gzip", kLimit);
    // A gzip file may be several members, one after another.
    const PaddedSave inMembers("members", kLimit);
    for (const std::string& sent :
         {post(kPushPath, byLength.form), chunked("POST", kPushPath, inChunks.form),
          post(kPushPath, gzipped(compressed.form), "Content-Encoding: gzip\r\n"),
          post(kPushPath, gzipped(firstHalf(inMembers.form)) + gzipped(secondHalf(inMembers.form)),
               "Content-Encoding: gzip\r\n")}) {
        EXPECT_THAT(exchange(sent), HasSubstr(kAccepted));
    }
    EXPECT_EQ(saveOf("length"), byLength.json);
    EXPECT_EQ(saveOf("chunks"), inChunks.json);
    EXPECT_EQ(saveOf("gzip"), compressed.json);
    EXPECT_EQ(saveOf("members"), inMembers.json);
}

TEST_F(Server, SendsAPulledSaveWholeOrCutsItShortButNeverMixesItWithTheSaveThatReplacesIt) {
    // Far less than a save: the server can send little of the answer before the client reads.
    constexpr int kSmallReceiveBuffer = 4096;
    // Time for the server to send what it can of the answer and wait for the client.
    constexpr auto kWhileTheAnswerStalls = 300ms;
    const PaddedSave pulled("pulled", kLimit);
    const std::string reply = fmt::format(R"({{"status":1,"error":"","data":{}}})", pulled.json);
    const struct {
        const char* what;
        const char* pushedMeanwhile;
        bool isWhole;
    } cases[] = {
        {"its own save, replaced by another", "pulled", false},
        {"another player's save", "other", true},
    };
    for (const auto& [what, pushedMeanwhile, isWhole] : cases) {
        SCOPED_TRACE(what);
        ASSERT_THAT(exchange(post(kPushPath, pulled.form)), HasSubstr(kAccepted));
        RawConnection pull(server.port(), kSmallReceiveBuffer);
        pull.send(post(kPullPath, "uid=pulled"));
        std::this_thread::sleep_for(kWhileTheAnswerStalls);
        std::string pushed = PaddedSave(pushedMeanwhile, kLimit).form;
        std::replace(pushed.begin() + static_cast<std::ptrdiff_t>(pushed.find(R"("pad":")")), pushed.end(), 'a', 'b');
        ASSERT_THAT(exchange(post(kPushPath, pushed)), HasSubstr(kAccepted));

        const std::string response = pull.receive();
        const std::string_view body = RawConnection::bodyOf(response);
        EXPECT_EQ(RawConnection::statusOf(response), kOk);
        if (isWhole) {
            EXPECT_EQ(body, reply);
        } else {
            EXPECT_LT(body.size(), reply.size());
            EXPECT_TRUE(std::string_view(reply).starts_with(body))
                << "the answer went on with the save that replaced it";
        }
    }
}

TEST_F(Server, SendsAPullWholeToAClientThatTakesItSlowerThanAnAnswerHasForAll) {
    // Some 320 kB a second, a slow mobile link: the save takes longer than the 10 s that an answer has.
    constexpr int kReceiveBuffer = 32 * 1024;
    constexpr std::size_t kEachRead = 32 * 1024;
    constexpr auto kBetweenReads = 100ms;
    constexpr auto kPatience = 5s;
    const PaddedSave pulled("slow", kLimit);
    ASSERT_THAT(exchange(post(kPushPath, pulled.form)), HasSubstr(kAccepted));
    RawConnection pull(server.port(), kReceiveBuffer);
    pull.send(post(kPullPath, "uid=slow"));
    std::string response;
    while (!pull.hasEnded()) {
        const std::string piece = pull.receive(kPatience, kEachRead);
        if (piece.empty()) break;
        response += piece;
        std::this_thread::sleep_for(kBetweenReads);
    }
    EXPECT_EQ(RawConnection::bodyOf(response), fmt::format(R"({{"status":1,"error":"","data":{}}})", pulled.json));
}

TEST_F(Server, RegisteringAKnownIdAgainChangesNothing) {
    EXPECT_THAT(exchange(post(kRegisterPath, "uid=7&uinfo=first")), HasSubstr(kAccepted));
    EXPECT_THAT(exchange(post(kRegisterPath, "uid=7&uinfo=second")), HasSubstr(kAlreadyRegistered));
    EXPECT_THAT(server.query("SELECT info FROM users"), ElementsAre("first"));
}

TEST_F(Server, StoresOnlyTextThatIsUtf8WithoutNuls) {
    const std::string longId(129, 'u');
    const std::string longInfo(4097, 'i');
    const struct {
        const char* what;
        const char* path;
        std::string form;
    } cases[] = {
        {"a user id with a NUL", kRegisterPath, "uid=a%00b&uinfo={}"},
        {"a user id that is not UTF-8", kRegisterPath, "uid=caf%E9&uinfo={}"},
        {"a user id that is too long", kRegisterPath, "uid=" + longId + "&uinfo={}"},
        {"user info with a NUL", kRegisterPath, "uid=7&uinfo={}%00"},
        {"user info that is not UTF-8", kRegisterPath, R"(uid=7&uinfo={"nick":"caf%E9"})"},
        {"user info that is too long", kRegisterPath, "uid=7&uinfo=" + longInfo},
        {"a save for a user id with a NUL", kPushPath, "uid=a%00b&udata={}"},
        {"a save for a user id that is not UTF-8", kPushPath, "uid=caf%E9&udata={}"},
        {"a level record for a user id with a NUL", kRecordPath, "uid=a%00b&version=1&sub_version=2&levelInfo={}"},
        {"a level record that is not UTF-8", kRecordPath,
         R"(uid=7&version=1&sub_version=2&levelInfo={"name":"caf%E9"})"},
        {"a level record with a NUL", kRecordPath, R"(uid=7&version=1&sub_version=2&levelInfo={"name":"%00"})"},
        {"a version that is not UTF-8", kRecordPath, "uid=7&version=caf%E9&sub_version=2&levelInfo={}"},
        {"a sub-version with a NUL", kRecordPath, "uid=7&version=1&sub_version=2%00&levelInfo={}"},
        // JSON that is text without fault, but decodes to some.
        {"a save that begins with a byte-order mark", kPushPath, "uid=7&udata=%EF%BB%BF{}"},
        {"a save with an escaped NUL", kPushPath, R"(uid=7&udata={"name":"a\u0000b"})"},
        {"a save with an escaped second half of a UTF-16 pair", kPushPath, R"(uid=7&udata={"name":"\udc00"})"},
        {"a save with an escaped first half of a UTF-16 pair", kPushPath, R"(uid=7&udata={"\ud800":1})"},
        {"a level record that begins with a byte-order mark", kRecordPath,
         "uid=7&version=1&sub_version=2&levelInfo=%EF%BB%BF{}"},
        {"a level record with an escaped NUL", kRecordPath, R"(uid=7&version=1&sub_version=2&levelInfo=["\u0000"])"},
        {"a level record with an escaped second half of a UTF-16 pair", kRecordPath,
         R"(uid=7&version=1&sub_version=2&levelInfo={"\uDFFF":1})"},
    };
    for (const auto& [what, path, form] : cases) {
        SCOPED_TRACE(what);
        EXPECT_THAT(exchange(post(path, form)), HasSubstr(kRefusedField));
    }
    for (const char* table : {"users", "saves", "level_records"})
        EXPECT_THAT(server.query(fmt::format("SELECT count(*) FROM {}", table)), ElementsAre("0")) << table;

    // The same fields are stored when they are clean, in any language.
    EXPECT_THAT(exchange(post(kRegisterPath, R"(uid=caf%C3%A9&uinfo={"nick":"%E5%A5%BD"})")), HasSubstr(kAccepted));
    EXPECT_THAT(exchange(post(kPushPath, "uid=caf%C3%A9&udata={}")), HasSubstr(kAccepted));
    EXPECT_THAT(exchange(post(kRecordPath, "uid=caf%C3%A9&version=1.0&sub_version=2&levelInfo={}")),
                HasSubstr(kAccepted));
    EXPECT_THAT(server.query("SELECT info FROM users WHERE uid = 'café'"), ElementsAre(R"({"nick":"好"})"));
    EXPECT_EQ(saveOf("café"), "{}");
    EXPECT_THAT(server.query("SELECT version FROM level_records WHERE uid = 'café'"), ElementsAre("1.0"));
}

TEST_F(Server, AnswersAClientThatStopsSendingAfterItsRequest) {
    RawConnection connection(server.port());
    connection.send(post(kRegisterPath, "uid=half&uinfo={}"));
    connection.finishSending();
    EXPECT_THAT(connection.receive(), HasSubstr(kAccepted));
}

TEST_F(Server, SendsContinueToAClientThatWaitsForIt) {
    constexpr auto kPatience = 1s;
    const std::string form = "uid=waits&udata={}";
    RawConnection connection(server.port());
    connection.send(
        request("POST", kPushPath, fmt::format("Expect: 100-continue\r\nContent-Length: {}\r\n", form.size()), ""));
    EXPECT_THAT(connection.receive(kPatience), HasSubstr("HTTP/1.1 100 Continue\r\n\r\n"));
    connection.send(form);
    EXPECT_THAT(connection.receive(), HasSubstr(kAccepted));
    EXPECT_EQ(saveOf("waits"), "{}");
}

/// How long `work` takes.
template <class Work>
std::chrono::steady_clock::duration timed(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::steady_clock::now() - start;
}

TEST_F(Server, ClientsThatAreSilentOrSlowHoldUpNobody) {
    constexpr auto kPause = 100ms;
    // Past the head's deadline of 3 s, by which the server cuts the slow clients off, and past the 2 s that it gives
    // the silent ones to begin.
    constexpr auto kPressure = 4s;
    constexpr auto kBetweenRequests = 200ms;
    const std::string slowHead = post(kPushPath, "uid=slow&udata={}");
    for (const bool isSlow : {false, true}) {
        SCOPED_TRACE(isSlow ? "slow clients" : "silent clients");
        std::vector<std::unique_ptr<RawConnection>> clients;
        for (int client = 0; client < kManyClients; ++client)
            clients.push_back(std::make_unique<RawConnection>(server.port()));
        // Each slow client sends its request a byte at a time, for longer than the server lets it.
        const auto start = std::chrono::steady_clock::now();
        const auto isPressing = [&] { return std::chrono::steady_clock::now() - start < kPressure; };
        std::jthread trickle([&] {
            for (std::size_t sent = 0; isSlow && isPressing() && sent < slowHead.size(); ++sent) {
                for (const auto& client : clients) client->send(slowHead.substr(sent, 1));
                std::this_thread::sleep_for(kPause);
            }
        });

        while (isPressing()) {
            std::string response;
            const auto delay = timed([&] { response = exchange(get(kCountryPath)); });
            RecordProperty(isSlow ? "slowDelayMilliseconds" : "silentDelayMilliseconds",
                           std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(delay).count()));
            EXPECT_EQ(RawConnection::statusOf(response), kOk);
            EXPECT_LT(delay, kQuickAnswer);
            std::this_thread::sleep_for(kBetweenRequests);
        }
    }
}

TEST_F(Server, CutsOffAClientThatTricklesItsRequest) {
    // The deadlines, from the first byte of the head and from the end of the head, and time for a busy machine.
    constexpr auto kHeadCutOff = 3s + 1s;
    constexpr auto kBodyCutOff = 5s + 1s;
    static constexpr auto kGiveUp = 8s;
    static constexpr auto kPause = 100ms;
    const auto trickle = [this](std::string_view whole, std::size_t sentAtOnce) {
        RawConnection connection(server.port());
        const auto start = std::chrono::steady_clock::now();
        connection.send(whole.substr(0, sentAtOnce));
        std::string received;
        for (std::size_t sent = sentAtOnce; sent < whole.size() && !connection.hasEnded(); ++sent) {
            if (std::chrono::steady_clock::now() - start > kGiveUp) break;
            connection.send(whole.substr(sent, 1));
            received += connection.receive(kPause);
        }
        EXPECT_EQ(received, "");
        EXPECT_TRUE(connection.hasEnded());
        return std::chrono::steady_clock::now() - start;
    };
    // Each is sent a byte at a time, after the part that is sent at once, more slowly than its deadline allows.
    const std::string slowHead = headerLines(100, 100);
    const std::string body(100, 'a');
    const std::string slowBody = post(kPushPath, body);
    auto headTime = std::async(std::launch::async, trickle, slowHead, 0);
    auto bodyTime = std::async(std::launch::async, trickle, slowBody, slowBody.size() - body.size());
    EXPECT_LT(headTime.get(), kHeadCutOff);
    EXPECT_LT(bodyTime.get(), kBodyCutOff);
}

TEST_F(Server, FloodsOfHeaderLinesCostItLittleMemory) {
    constexpr int kFloods = 8;
    constexpr std::size_t kLinesEach = 1024;
    constexpr std::size_t kLineSize = 8 * 1024;
    // A fraction of what the floods send, which a server that kept their heads would hold. The address sanitizer's
    // allocator maps some 14 MB of caches and shadow for the threads that first serve them, whatever they hold.
    constexpr std::size_t kSanitizersOwn = support::hasAddressSanitizer() ? std::size_t{16} << 20 : 0;
    constexpr std::size_t kMostGrowth = (std::size_t{16} << 20) + kSanitizersOwn;
    const std::size_t before = server.peakResidentBytes();
    {
        std::vector<std::jthread> floods;
        for (int flood = 0; flood < kFloods; ++flood) {
            floods.emplace_back([this] {
                RawConnection connection(server.port());
                connection.send(headerLines(kLinesEach, kLineSize));
            });
        }
    }
    EXPECT_LT(server.peakResidentBytes() - before, kMostGrowth);
    EXPECT_EQ(RawConnection::statusOf(exchange(get(kCountryPath))), kOk);
}

TEST_F(Server, HoldsLargeBodiesAndUnreadAnswersWithinItsBudgetAndAnswersOthersAtOnce) {
    constexpr int kUnreadPulls = 100;
    constexpr int kUnreadPictures = 4;
    constexpr int kSaves = 100;
    constexpr int kOrdinaryRequests = 5;
    constexpr std::size_t kPictureSize = std::size_t{64} << 20;
    // The budget of 256 MB, and what the connections and the workers hold beside it. The unread answers alone are
    // 656 MB.
    constexpr std::size_t kMostGrowth = std::size_t{320} << 20;
    const PaddedSave large("large", kLimit);
    ASSERT_THAT(exchange(post(kPushPath, large.form)), HasSubstr(kAccepted));
    server.data().write("pictures/large.png", std::string(kPictureSize, 'p'));
    const std::size_t before = server.peakResidentBytes();

    std::vector<std::unique_ptr<RawConnection>> unread;
    const auto leaveUnread = [&](const std::string& request, int count) {
        for (int client = 0; client < count; ++client) {
            unread.push_back(std::make_unique<RawConnection>(server.port()));
            unread.back()->send(request);
        }
    };
    leaveUnread(post(kPullPath, "uid=large"), kUnreadPulls);
    leaveUnread(get("/pictures/large.png"), kUnreadPictures);
    // The saves that are taken wait for the workers in turn, which under the sanitizers may take a while.
    constexpr auto kSlowestSave = 30s;
    const std::string save = PaddedSave("presses", kLimit).form;
    std::vector<std::future<std::string>> saves;
    for (int client = 0; client < kSaves; ++client)
        saves.push_back(std::async(std::launch::async, [&] { return exchange(post(kPushPath, save), kSlowestSave); }));

    for (int request = 0; request < kOrdinaryRequests; ++request) {
        std::string response;
        const auto delay =
            timed([&] { response = exchange(post(kRegisterPath, fmt::format("uid={}&uinfo={{}}", request))); });
        EXPECT_THAT(response, HasSubstr(kAccepted));
        EXPECT_LT(delay, kQuickAnswer);
    }
    // Each save is stored, or refused at once for want of room, with a time to try again.
    for (auto& answer : saves) {
        const std::string response = answer.get();
        if (RawConnection::statusOf(response) == kUnavailable)
            EXPECT_THAT(response, HasSubstr(kRetryAfter));
        else
            EXPECT_THAT(response, HasSubstr(kAccepted));
    }
    const std::size_t growth = server.peakResidentBytes() - before;
    RecordProperty("peakGrowthMegabytes", std::to_string(growth >> 20));
    EXPECT_LT(growth, kMostGrowth);
}

TEST_F(Server, HoldsAPieceOfAPullThatItsClientNeverReadsAndNotTheWholeSave) {
    constexpr int kUnreadPulls = 100;
    // As a phone's may be: the system would still take in megabytes of each answer on its way.
    constexpr int kSmallReceiveBuffer = 4096;
    // Ample for the workers to take every pull up and send what the system will take.
    constexpr auto kWhileTheyStall = 2s;
    // A first piece of 64 kB for each, and the threads' own. A server that made each answer whole, or made pieces as
    // long as the system took them, held some 200 MB more.
    constexpr std::size_t kSanitizersOwn = support::hasAddressSanitizer() ? std::size_t{48} << 20 : 0;
    constexpr std::size_t kMostGrowth = (std::size_t{32} << 20) + kSanitizersOwn;
    ASSERT_THAT(exchange(post(kPushPath, PaddedSave("large", kLimit).form)), HasSubstr(kAccepted));
    const std::size_t before = server.peakResidentBytes();

    std::vector<std::unique_ptr<RawConnection>> unread;
    for (int client = 0; client < kUnreadPulls; ++client) {
        unread.push_back(std::make_unique<RawConnection>(server.port(), kSmallReceiveBuffer));
        unread.back()->send(post(kPullPath, "uid=large"));
    }
    std::this_thread::sleep_for(kWhileTheyStall);
    const std::size_t growth = server.peakResidentBytes() - before;
    RecordProperty("peakGrowthMegabytes", std::to_string(growth >> 20));
    EXPECT_LT(growth, kMostGrowth) << (growth >> 20) << " MB";
}

TEST_F(Server, GivesMemoryBackOnceLargeRequestsAreDone) {
    constexpr int kClients = 16;
    constexpr int kRounds = 4;
    // What stays once the large blocks have gone back to the system: the database's pages and the like. A server that
    // kept the freed blocks in its heaps holds some 80 MB more after this load.
    constexpr std::size_t kMostKept = std::size_t{32} << 20;
    // Each connection lingers a moment after its answer.
    constexpr auto kPatience = 5s;
    constexpr auto kPause = 100ms;
    const PaddedSave large("large", kLimit);
    ASSERT_THAT(exchange(post(kPushPath, large.form)), HasSubstr(kAccepted));
    const std::string save = PaddedSave("presses", kLimit).form;
    const std::size_t before = server.residentBytes();
    {
        std::vector<std::jthread> clients;
        for (int client = 0; client < kClients; ++client) {
            clients.emplace_back([&] {
                for (int round = 0; round < kRounds; ++round) {
                    exchange(post(kPushPath, save));
                    exchange(post(kPullPath, "uid=large"));
                }
            });
        }
    }
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (server.residentBytes() > before + kMostKept && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(kPause);
    const std::size_t after = server.residentBytes();
    RecordProperty("keptMegabytes", std::to_string((std::max(after, before) - before) >> 20));
    EXPECT_LT(after, before + kMostKept);
}

TEST_F(Server, FreesBodiesAndAnswersAsItGivesBackTheirRoomWhileAnsweredClientsKeepTheirEndsOpen) {
    // Clients that come one after another, each with 4 MB, faster than the server takes them in: it takes more in
    // whenever room is given back.
    constexpr int kClients = 400;
    constexpr auto kBetweenClients = 5ms;
    // The budget, and what the connections and the threads hold beside it. A server that gives a body's room back
    // but keeps the body while its connection lingers, or an answer that the system has taken, lets in as many more
    // in that second: some 200 MB more here, and the more the faster the machine.
    constexpr std::size_t kSanitizersOwn = support::hasAddressSanitizer() ? std::size_t{48} << 20 : 0;
    constexpr std::size_t kMostGrowth = server::Budget::kTotal + (std::size_t{32} << 20) + kSanitizersOwn;
    // How long the server waits for a body once its head has come, and what the status of a connection that it closed
    // with no answer reads as.
    constexpr auto kBodyDeadline = 5s;
    constexpr int kNoAnswer = 0;
    constexpr int kCutOffForItsDeadline = -1;
    const PaddedSave large("large", kLimit);
    const std::string overTheLimit = PaddedSave("big", kLimit + 1).form;
    const struct {
        const char* what;
        std::string request;
        int status;
    } cases[] = {
        {"a body in an encoding that we do not know", post(kPushPath, large.form, "Content-Encoding: br\r\n"),
         kUnsupportedEncoding},
        {"chunks that go on past the limit", chunked("POST", kPushPath, overTheLimit, /*finished=*/false), kTooLarge},
        {"a bad chunk after a large body", chunked("POST", kPushPath, large.form, /*finished=*/false) + "zz\r\n",
         kBadRequest},
        {"a pull of a large save, read whole", post(kPullPath, "uid=large"), kOk},
    };
    for (const auto& [what, request, status] : cases) {
        SCOPED_TRACE(what);
        const std::string& sent = request;
        // A fresh process, whose peak is its own.
        server.start();
        ASSERT_THAT(exchange(post(kPushPath, large.form)), HasSubstr(kAccepted));
        const std::size_t before = server.peakResidentBytes();
        std::vector<std::unique_ptr<RawConnection>> answered(kClients);
        std::vector<std::future<int>> received;
        for (auto& connection : answered) {
            received.push_back(std::async(std::launch::async, [&, port = server.port()] {
                const auto start = std::chrono::steady_clock::now();
                connection = std::make_unique<RawConnection>(port);
                connection->send(sent);
                const int answer = RawConnection::statusOf(connection->receive());
                const bool outlastedTheBodysDeadline = std::chrono::steady_clock::now() - start >= kBodyDeadline;
                return answer == kNoAnswer && outlastedTheBodysDeadline ? kCutOffForItsDeadline : answer;
            }));
            std::this_thread::sleep_for(kBetweenClients);
        }
        std::multiset<int> statuses;
        for (auto& answer : received) statuses.insert(answer.get());
        const std::size_t growth = server.peakResidentBytes() - before;
        RecordProperty(fmt::format("peakGrowthMegabytes{}", status), std::to_string(growth >> 20));
        EXPECT_LT(growth, kMostGrowth) << (growth >> 20) << " MB";
        // Each client is answered: as it asked, or refused for want of room; or, on a machine so loaded that its
        // body took longer to come than the server waits for one, cut off with no answer, as any slow client is.
        EXPECT_GT(statuses.count(status), 0U);
        EXPECT_EQ(statuses.count(status) + statuses.count(kUnavailable) + statuses.count(kCutOffForItsDeadline),
                  statuses.size())
            << testing::PrintToString(statuses);
    }
}

TEST_F(Server, ServesOrdinaryRequestsWhileIdleClientsHoldEveryDescriptor) {
    constexpr int kDescriptors = 256;
    // Several times what the server has descriptors for, all of them ahead of the requests below: a server that waits
    // for each idle client's 2 s to run out before it takes the next takes some 8 s to reach them.
    constexpr int kIdleClients = 800;
    constexpr auto kPatience = 4s;
    server.data().write("levels/1.json", "{}");
    server.data().write("pictures/small.png", "png");
    server.start({.descriptorLimit = kDescriptors});

    std::vector<std::unique_ptr<RawConnection>> idle;
    for (int client = 0; client < kIdleClients; ++client)
        idle.push_back(std::make_unique<RawConnection>(server.port()));
    const struct {
        const char* what;
        std::string request;
        Matcher<std::string_view> says;
    } cases[] = {
        {"a registration", post(kRegisterPath, "uid=ordinary&uinfo={}"), HasSubstr(kAccepted)},
        {"a picture", get("/pictures/small.png"), testing::Eq("png")},
        {"the list of levels", post(kLevelsPath, ""), HasSubstr("1.json")},
    };
    for (const auto& sent : cases) {
        SCOPED_TRACE(sent.what);
        std::string response;
        const auto delay = timed([&] { response = exchange(sent.request); });
        EXPECT_EQ(RawConnection::statusOf(response), kOk) << response;
        EXPECT_THAT(RawConnection::bodyOf(response), sent.says);
        EXPECT_LT(delay, kPatience);
    }
}

TEST_F(Server, RefusesAtTheStartADescriptorLimitThatLeavesNoRoomForAConnection) {
    constexpr auto kPatience = 5s;
    const auto end = server.startAndAwaitEnd({.descriptorLimit = descriptorsFor(0)}, kPatience);
    ASSERT_TRUE(end.has_value()) << "it is still running";
    EXPECT_TRUE(WIFEXITED(end->status) && WEXITSTATUS(end->status) != EXIT_SUCCESS) << end->status;
    EXPECT_EQ(std::ranges::count(end->output, '\n'), 1) << end->output;

    server.start({.descriptorLimit = descriptorsFor(1)});
    EXPECT_EQ(RawConnection::statusOf(exchange(get(kCountryPath))), kOk);
}

TEST_F(Server, GoesOnServingWhateverItsConnectionsAreDoingWhenANewcomerNeedsTheirPlace) {
    // Each connection sends what it sends a little before its grace of 250 ms for a newcomer runs out, and reads only
    // after that, so that the cut-off finds it at the stage of its row.
    constexpr auto kBeforeTheCutOff = 200ms;
    constexpr auto kPastTheCutOff = 200ms;
    // Its grace, and time for a busy machine. Without the cut-off, the head's deadline of 3 s or the body's of 5 s ends
    // it.
    constexpr auto kCutOff = 2s;
    constexpr auto kPatience = 30s;
    // Far more than the system holds on its way to a client that does not read.
    constexpr std::size_t kPictureSize = std::size_t{16} << 20;
    // The workers for large bodies are two: the others wait for one.
    constexpr int kMorePackedSavesThanWorkers = 16;
    server.data().write("pictures/large.png", std::string(kPictureSize, 'p'));
    const std::string packedSave =
        post(kPushPath, gzipped(PaddedSave("packed", kLimit).form), "Content-Encoding: gzip\r\n");
    const std::string save = post(kPushPath, PaddedSave("plain", 1024).form);
    enum class Outcome { Answered, CutOff };
    const struct {
        const char* what;
        int connections;
        std::string sent;
        Outcome outcome;
    } cases[] = {
        {"reading its head", 1, get(kCountryPath).substr(0, 20), Outcome::CutOff},
        {"reading its body", 1, save.substr(0, save.size() / 2), Outcome::CutOff},
        {"on a worker", 1, packedSave, Outcome::Answered},
        {"waiting for a worker", kMorePackedSavesThanWorkers, packedSave, Outcome::Answered},
        {"writing its answer", 1, get("/pictures/large.png"), Outcome::Answered},
        {"lingering after its answer", 1, post(kRegisterPath, "uid=lingers&uinfo={}"), Outcome::Answered},
    };
    for (const auto& [what, connections, sent, outcome] : cases) {
        SCOPED_TRACE(what);
        server.start({.descriptorLimit = descriptorsFor(connections)});
        const auto start = std::chrono::steady_clock::now();
        std::vector<std::unique_ptr<RawConnection>> holders;
        for (int holder = 0; holder < connections; ++holder)
            holders.push_back(std::make_unique<RawConnection>(server.port()));
        RawConnection newcomer(server.port());
        newcomer.send(post(kRegisterPath, "uid=newcomer&uinfo={}"));
        std::this_thread::sleep_for(kBeforeTheCutOff);
        for (const auto& holder : holders) holder->send(sent);
        std::this_thread::sleep_for(kPastTheCutOff);

        for (const auto& holder : holders) {
            const std::string response = holder->receive(kPatience);
            if (outcome == Outcome::Answered) {
                EXPECT_EQ(RawConnection::statusOf(response), kOk) << response.substr(0, 200);
            } else {
                EXPECT_EQ(response, "");
                EXPECT_TRUE(holder->hasEnded());
                EXPECT_LT(std::chrono::steady_clock::now() - start, kCutOff);
            }
        }
        EXPECT_EQ(RawConnection::statusOf(newcomer.receive(kPatience)), kOk);
        EXPECT_FALSE(server.hasEnded());
    }
}

TEST_F(Server, LetsANewcomerInAtTheLimitPastEveryKindOfClientThatHoldsItsPlaceAndMovesNothing) {
    // Room for one connection, and holders ahead of the newcomer in the system's queue: each must give way in turn.
    constexpr int kHolders = 4;
    // Each gives way within a fraction of a second once the newcomer waits. A server that let each hold its place
    // until its linger of 1 s, its body's deadline of 5 s or its answer's of 10 s was over let it in after 4 s at
    // least.
    constexpr auto kQuickEnough = 3s;
    constexpr auto kBetweenBodyBytes = 200ms;
    // Far more than the system holds on its way to a client that does not read.
    constexpr std::size_t kPictureSize = std::size_t{16} << 20;
    server.data().write("pictures/large.png", std::string(kPictureSize, 'p'));
    const std::string trickledBody(100, 'a');
    const std::string bodyToTrickle = post(kPushPath, trickledBody);
    const struct {
        const char* what;
        std::string sent;
        bool tricklesItsBody;
    } cases[] = {
        {"a whole head, then its body a byte at a time",
         bodyToTrickle.substr(0, bodyToTrickle.size() - trickledBody.size()), true},
        {"an answered request, its end kept open while the server lingers", post(kRegisterPath, "uid=keeps&uinfo={}"),
         false},
        {"a pull of a large save, never read", post(kPullPath, "uid=large"), false},
        {"a large picture, never read", get("/pictures/large.png"), false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        // Named apart from the row, for the thread below to take.
        const bool tricklesItsBody = row.tricklesItsBody;
        server.start({.descriptorLimit = descriptorsFor(1)});
        ASSERT_THAT(exchange(post(kPushPath, PaddedSave("large", kLimit).form)), HasSubstr(kAccepted));
        std::vector<std::unique_ptr<RawConnection>> holders;
        for (int holder = 0; holder < kHolders; ++holder) {
            holders.push_back(std::make_unique<RawConnection>(server.port()));
            holders.back()->send(row.sent);
        }
        std::jthread trickle([&](const std::stop_token& stop) {
            for (std::size_t byte = 0; tricklesItsBody && byte < trickledBody.size() && !stop.stop_requested();
                 ++byte) {
                std::this_thread::sleep_for(kBetweenBodyBytes);
                for (const auto& holder : holders) holder->send(trickledBody.substr(byte, 1));
            }
        });

        std::string response;
        const auto delay = timed([&] { response = exchange(post(kRegisterPath, "uid=newcomer&uinfo={}")); });
        EXPECT_EQ(RawConnection::statusOf(response), kOk) << response;
        EXPECT_LT(delay, kQuickEnough);
        EXPECT_FALSE(server.hasEnded());
    }
}

TEST_F(Server, ServesAnUploadAtAFairPaceWhosePausesOutlastTheGraceWhileANewcomerWaitsAtTheLimit) {
    // About 1 MB/s, as a phone's upload may come: the request in pieces of 300 kB, each after a pause longer than
    // the 250 ms for which a connection that sends nothing is spared.
    constexpr std::size_t kPiece = 300 * 1024;
    constexpr int kPieces = 4;
    constexpr auto kPause = 300ms;
    const PaddedSave save("uploads", kPiece * kPieces);
    const std::string whole = post(kPushPath, save.form);
    server.start({.descriptorLimit = descriptorsFor(1)});

    RawConnection upload(server.port());
    upload.send(std::string_view(whole).substr(0, kPiece));
    RawConnection newcomer(server.port());
    newcomer.send(post(kRegisterPath, "uid=newcomer&uinfo={}"));
    for (std::size_t start = kPiece; start < whole.size(); start += kPiece) {
        std::this_thread::sleep_for(kPause);
        upload.send(std::string_view(whole).substr(start, kPiece));
    }
    EXPECT_THAT(upload.receive(), HasSubstr(kAccepted));
    EXPECT_EQ(saveOf("uploads"), save.json);
    EXPECT_EQ(RawConnection::statusOf(newcomer.receive()), kOk);
}

TEST_F(Server, ServesOrdinaryRequestsAtOnceWhateverTheClientsThatHoldEveryDescriptorSend) {
    constexpr int kDescriptors = 256;
    // Twice what the server has descriptors for and more, all of them ahead of the requests below: a server that let
    // each keep its descriptor until its head's deadline of 3 s took some 6 s to reach them.
    constexpr int kHolders = 400;
    constexpr int kOrdinaryRequests = 3;
    constexpr auto kBetweenBytes = 500ms;
    constexpr auto kQuickEnough = 2s;
    enum class Holding { Silent, OneByte, Trickling };
    const struct {
        const char* what;
        Holding holding;
    } cases[] = {
        {"clients that send nothing", Holding::Silent},
        {"clients that send one byte", Holding::OneByte},
        {"clients that send a byte every half second", Holding::Trickling},
    };
    const std::string trickled = post(kRegisterPath, "uid=trickled&uinfo={}");
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        const Holding holding = row.holding;
        server.start({.descriptorLimit = kDescriptors});
        std::vector<std::unique_ptr<RawConnection>> holders;
        for (int holder = 0; holder < kHolders; ++holder) {
            holders.push_back(std::make_unique<RawConnection>(server.port()));
            if (holding != Holding::Silent) holders.back()->send(trickled.substr(0, 1));
        }
        std::jthread trickle([&](const std::stop_token& stop) {
            for (std::size_t sent = 1; holding == Holding::Trickling && sent < trickled.size(); ++sent) {
                std::this_thread::sleep_for(kBetweenBytes);
                if (stop.stop_requested()) return;
                for (const auto& holder : holders) holder->send(trickled.substr(sent, 1));
            }
        });
        for (int request = 0; request < kOrdinaryRequests; ++request) {
            std::string response;
            const auto delay = timed([&] { response = exchange(post(kRegisterPath, "uid=ordinary&uinfo={}")); });
            EXPECT_EQ(RawConnection::statusOf(response), kOk) << response;
            EXPECT_LT(delay, kQuickEnough);
        }
    }
}

TEST_F(Server, AnswersBusyForAFileThatIsThereButCanNotBeRead) {
    namespace fs = std::filesystem;
    const support::TempDir& data = server.data();
    data.write("pictures/locked.png", "png");
    // A level behind a folder that can't be searched for the moment fails the list, rather than be left out of it.
    data.write("levels/1.json", "{}");
    data.write("levels/locked/2.json", "{}");
    fs::create_symlink("locked/2.json", data.path("levels/2.json"));
    const struct {
        std::string locked;
        fs::perms unlocked;
        std::string request;
        const char* served;
    } cases[] = {
        {data.path("pictures/locked.png"), fs::perms::owner_read, get("/pictures/locked.png"), "png"},
        {data.path("levels/locked"), fs::perms::owner_all, post(kLevelsPath, ""), "levels/2.json"},
    };
    for (const auto& [locked, unlocked, request, served] : cases) {
        SCOPED_TRACE(locked);
        fs::permissions(locked, fs::perms::none);
        server.start({.obeysFileModes = true});
        const std::string response = exchange(request);
        EXPECT_EQ(RawConnection::statusOf(response), kUnavailable) << response;
        EXPECT_THAT(response, HasSubstr(kRetryAfter));

        fs::permissions(locked, unlocked);
        EXPECT_THAT(RawConnection::bodyOf(exchange(request)), HasSubstr(served));
    }
}

/// How many lines of `text` hold `part`.
int linesWith(std::string_view text, std::string_view part) {
    int count = 0;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (text.substr(start, end - start).find(part) != std::string_view::npos) ++count;
        start = end + 1;
    }
    return count;
}

TEST_F(Server, LogsWhatClientsCauseOverAndOverInALineAMinuteAtMost) {
    // Far fewer than would take a minute.
    constexpr int kRequests = 100;
    server.data().write("pictures/locked.png", "png");
    std::filesystem::permissions(server.data().path("pictures/locked.png"), std::filesystem::perms::none);
    server.data().write("packs.json", "[]");
    const struct {
        const char* what;
        std::string request;
        int status;
        const char* logged;
    } cases[] = {
        {"a picture that is there but can't be read", get("/pictures/locked.png"), kUnavailable, "locked.png"},
        {"a list of packs that is not an object", post(kPacksPath, ""), kOk, "packs.json"},
    };
    server.startKeepingLog({.obeysFileModes = true});
    for (const auto& [what, sent, status, logged] : cases) {
        SCOPED_TRACE(what);
        for (int request = 0; request < kRequests; ++request)
            ASSERT_EQ(RawConnection::statusOf(exchange(sent)), status);
        const std::string log = server.logged();
        EXPECT_EQ(linesWith(log, logged), 1) << log.substr(0, 1000);
    }
}

TEST_F(Server, WritesANameThatAClientAskedForOnOneLineOfTheLog) {
    // A name that the system allows, which can't be read, so that asking for it is logged.
    const std::string forged = "pictures/x.png\nerror: forged";
    server.data().write(forged, "png");
    std::filesystem::permissions(server.data().path(forged), std::filesystem::perms::none);
    server.startKeepingLog({.obeysFileModes = true});
    ASSERT_EQ(RawConnection::statusOf(exchange(get("/pictures/x.png%0Aerror:%20forged"))), kUnavailable);
    const std::string log = server.logged();
    EXPECT_EQ(std::ranges::count(log, '\n'), 1) << log;
    EXPECT_THAT(log, HasSubstr(R"(x.png\nerror: forged")"));
}

TEST_F(Server, DropsAConnectionThatNeverStartsItsRequest) {
    // The two seconds that a connection has to begin its request, and time for a busy machine.
    constexpr auto kPatience = 4s;
    RawConnection silent(server.port());
    EXPECT_EQ(silent.receive(kPatience), "");
    EXPECT_TRUE(silent.hasEnded());
}

TEST_F(Server, ServesASlowClient) {
    // Longer than the grace after which a connection may be cut off for a newcomer at the descriptor limit.
    constexpr auto kPause = 400ms;
    const struct {
        const char* what;
        support::ServerConfinement confinement;
    } cases[] = {
        {"with descriptors to spare", {}},
        {"at the descriptor limit, while no newcomer waits", {.descriptorLimit = descriptorsFor(1)}},
    };
    for (const auto& [what, confinement] : cases) {
        SCOPED_TRACE(what);
        server.start(confinement);
        const std::string whole =
            post(kRegisterPath, fmt::format("uid={}&uinfo={{}}", confinement.descriptorLimit.value_or(0)));
        RawConnection connection(server.port());
        for (std::size_t start = 0; start < whole.size(); start += whole.size() / 4) {
            std::this_thread::sleep_for(kPause);
            connection.send(std::string_view(whole).substr(start, whole.size() / 4));
        }
        EXPECT_THAT(connection.receive(), HasSubstr(kAccepted));
    }
}

/// A client on a slow link: it takes its answer at a pace of its own, through a small receive buffer.
class PacedReader {
public:
    PacedReader(int port, std::string_view request) : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        // Set before the connection, so that the window that it offers stays small.
        const int receiveBuffer = kReceiveBuffer;
        ::setsockopt(socket_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const bool isConnected =
            ::connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
            ::send(socket_, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size());
        EXPECT_TRUE(isConnected) << std::strerror(errno);
    }
    ~PacedReader() { ::close(socket_); }
    PacedReader(const PacedReader&) = delete;
    PacedReader& operator=(const PacedReader&) = delete;

    /// Takes `bytesPerSecond`, until it has `total` bytes, or the answer ends or stalls for longer than a busy machine
    /// explains.
    void read(std::size_t total, std::size_t bytesPerSecond) {
        const std::size_t perTick = bytesPerSecond * kTick / 1s;
        auto nextTick = std::chrono::steady_clock::now();
        std::vector<char> buffer(perTick);
        while (!hasEnded_ && received_.size() < total) {
            for (std::size_t taken = 0; taken < perTick && !hasEnded_ && received_.size() < total;) {
                const std::size_t wanted = std::min(perTick - taken, total - received_.size());
                pollfd readable{.fd = socket_, .events = POLLIN, .revents = 0};
                const bool hasCome = ::poll(&readable, 1, static_cast<int>(kLongestStall / 1ms)) > 0;
                const ssize_t count = hasCome ? ::recv(socket_, buffer.data(), wanted, 0) : 0;
                hasEnded_ = count <= 0;
                if (count > 0) received_.append(buffer.data(), static_cast<std::size_t>(count));
                taken += std::max<ssize_t>(count, 0);
            }
            nextTick += kTick;
            std::this_thread::sleep_until(nextTick);
        }
    }

    const std::string& received() const { return received_; }
    bool hasEnded() const { return hasEnded_; }
    int localPort() const {
        sockaddr_in address{};
        socklen_t size = sizeof address;
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
        return ntohs(address.sin_port);
    }

private:
    static constexpr int kReceiveBuffer = 16 * 1024;
    static constexpr auto kTick = 50ms;
    static constexpr auto kLongestStall = 20s;

    int socket_;
    std::string received_;
    bool hasEnded_ = false;
};

TEST_F(Server, ServesALargeAnswerWholeToAClientThatTakesItSlowlyAndDropsItForOneThatStopsTakingIt) {
    // Some 14 s at this pace: far longer than the 10 s that an answer may stall.
    constexpr std::size_t kPictureSize = 3'500'000;
    constexpr std::size_t kBytesPerSecond = 256'000;
    constexpr std::size_t kBeforeItStops = 256'000;
    constexpr auto kStopped = 13s;
    server.data().write("pictures/large.png", std::string(kPictureSize, 'p'));
    const std::string picture = get("/pictures/large.png");
    const std::size_t whole = kPictureSize + kLargestHead;

    auto stopping = std::async(std::launch::async, [&] {
        PacedReader reader(server.port(), picture);
        reader.read(kBeforeItStops, kBytesPerSecond);
        std::this_thread::sleep_for(kStopped);
        reader.read(whole, kPictureSize);
        return std::pair(reader.received().size(), reader.hasEnded());
    });
    PacedReader slow(server.port(), picture);
    slow.read(whole, kBytesPerSecond);
    EXPECT_EQ(RawConnection::statusOf(slow.received()), kOk);
    EXPECT_EQ(RawConnection::bodyOf(slow.received()).size(), kPictureSize);
    EXPECT_TRUE(slow.hasEnded());

    const auto [stoppedReceived, stoppedHasEnded] = stopping.get();
    EXPECT_LT(stoppedReceived, kPictureSize);
    EXPECT_TRUE(stoppedHasEnded);
}

/// What the system holds in the send queue of the server's end of a connection, sent or not but not yet acknowledged,
/// as it tells in its table of connections; nothing if it is not there.
std::optional<std::size_t> serverSendQueue(int serverPort, int clientPort) {
    std::ifstream table("/proc/net/tcp");
    const std::string local = fmt::format(":{:04X}", serverPort);
    const std::string remote = fmt::format(":{:04X}", clientPort);
    std::string line;
    std::getline(table, line);  // The heading.
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string slot, localAddress, remoteAddress, state, queues;
        fields >> slot >> localAddress >> remoteAddress >> state >> queues;
        if (localAddress.ends_with(local) && remoteAddress.ends_with(remote))
            return std::stoul(queues.substr(0, queues.find(':')), nullptr, 16);
    }
    return std::nullopt;
}

TEST_F(Server, GivesTheSystemLittleOfAFileForAClientThatDoesNotReadIt) {
    constexpr std::size_t kPictureSize = std::size_t{16} << 20;
    // Twice the 256 kB that the server lets the system hold, and more; left to itself, the system takes some 4 MB.
    constexpr std::size_t kMostHeld = std::size_t{1} << 20;
    constexpr auto kSettle = 1s;
    server.data().write("pictures/large.png", std::string(kPictureSize, 'p'));
    const PacedReader unread(server.port(), get("/pictures/large.png"));
    std::this_thread::sleep_for(kSettle);
    const auto held = serverSendQueue(server.port(), unread.localPort());
    ASSERT_TRUE(held.has_value());
    EXPECT_LT(*held, kMostHeld);
}

TEST_F(Server, LetsALingeringConnectionGiveWayFirstAtTheLimitAndStillSendsWhatIsLeftOfItsAnswer) {
    // All of it with the system, on its way to a client that has not read it yet.
    constexpr std::size_t kSmallPicture = 200 * 1024;
    constexpr std::size_t kLargePicture = std::size_t{16} << 20;
    constexpr std::size_t kBeforeThePause = std::size_t{1} << 20;
    constexpr std::size_t kFast = std::size_t{100} << 20;
    // Past the 250 ms after which an answer that the system can send no more of may give way; and the time for a
    // small answer to go to the system, well within that.
    constexpr auto kPause = 400ms;
    constexpr auto kAnswered = 100ms;
    server.data().write("pictures/small.png", std::string(kSmallPicture, 's'));
    server.data().write("pictures/large.png", std::string(kLargePicture, 'l'));
    // Room for the two downloads and the first one's file, which is taken first: a connection takes its file's
    // descriptor from what connections may have, where there is no more room for them.
    server.start({.descriptorLimit = descriptorsFor(3)});

    PacedReader pausing(server.port(), get("/pictures/large.png"));
    pausing.read(kBeforeThePause, kFast);
    std::this_thread::sleep_for(kPause);
    PacedReader lingering(server.port(), get("/pictures/small.png"));
    std::this_thread::sleep_for(kAnswered);
    EXPECT_THAT(exchange(post(kRegisterPath, "uid=newcomer&uinfo={}")), HasSubstr(kAccepted));

    pausing.read(kLargePicture + kLargestHead, kFast);
    EXPECT_EQ(RawConnection::bodyOf(pausing.received()).size(), kLargePicture) << "the paused download was cut off";
    lingering.read(kSmallPicture + kLargestHead, kFast);
    EXPECT_EQ(RawConnection::bodyOf(lingering.received()).size(), kSmallPicture) << "the answer was reset";
}

TEST_F(Server, NamesTheMethodsThatAPathTakesWhenItRefusesAnother) {
    server.data().write("levels/1.json", "{}");
    const struct {
        std::string request;
        const char* allowed;
    } cases[] = {
        {request("PUT", kPushPath, "Content-Length: 2\r\n", "{}"), "POST"},
        {request("DELETE", "/levels/1.json", "", ""), "GET, HEAD"},
    };
    for (const auto& [sent, allowed] : cases) {
        SCOPED_TRACE(sent);
        const std::string response = exchange(sent);
        EXPECT_EQ(RawConnection::statusOf(response), kMethodNotAllowed);
        EXPECT_THAT(response, HasSubstr(fmt::format("\r\nAllow: {}\r\n", allowed)));
    }
}

}  // namespace
