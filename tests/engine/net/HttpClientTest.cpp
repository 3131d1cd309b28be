/*
 * Sends real requests to a loopback server, then checks the replies, what the server recorded and
 * the thread the callback ran on. Apart from the stall test, the client tests go through fetch,
 * which makes a blocking call out of the asynchronous send by ticking the engine until nothing is
 * pending. Answers that a test needs are set before its request goes out, and the server's record
 * is read after the reply. The browser test swaps the launcher for one that notes the addresses it
 * is given.
 */
#include "engine/net/HttpClient.h"

#include <thread>

#include "engine/net/Browser.h"
#include "engine/net/Url.h"
#include "support/engine/EngineTest.h"
#include "support/files/TempDir.h"
#include "support/web/LoopbackServer.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using support::LoopbackServer;
using testing::ElementsAre;
using testing::Pair;

struct HttpClientTest : support::EngineTest {
    static HttpClient& client() { return HttpClient::instance(); }

    // Waits until nothing is pending before it returns, because the callback writes to a local
    // vector through a reference.
    static HttpResponse fetch(HttpRequest request) {
        std::vector<HttpResponse> responses;
        client().send(std::move(request), [&, engineThread = std::this_thread::get_id()](const HttpResponse& response) {
            EXPECT_EQ(std::this_thread::get_id(), engineThread);
            responses.push_back(response);
        });
        EXPECT_TRUE(responses.empty()) << "a request never completes inside send";
        EXPECT_TRUE(waitUntil([] { return client().pendingCount() == 0; }));
        // Two further ticks give a second completion of the same request the chance to show up in
        // the count below.
        tick(2);
        EXPECT_EQ(responses.size(), 1u);
        return responses.at(0);
    }

    LoopbackServer server;
};

TEST_F(HttpClientTest, GetsBytesThroughARedirect) {
    // The length is passed because the text starts with a zero byte, at which a plain literal
    // would end.
    const std::string bytes("\0\1\xff", 3);
    server.answer("/old", {.status = 302, .location = "/new"});
    server.answer("/new", {bytes});

    const HttpResponse response = fetch({.url = server.url("/old"), .tag = "picture"});
    EXPECT_TRUE(response.succeeded());
    EXPECT_EQ(response.body, bytes);
    EXPECT_EQ(response.tag, "picture");
}

TEST_F(HttpClientTest, PostsAFormThatNoValueCanAddAFieldTo) {
    const std::string hostile = "a&admin=1 +%é";
    fetch({server.url(), HttpMethod::Post, FormBody().add("name", hostile).add("level", -3).text()});

    const auto request = server.requests().at(0);
    EXPECT_EQ(request.method, "POST");
    // The & and = of the value arrive as %26 and %3D, so they cannot start a field; é is two bytes
    // in UTF-8, hence %C3%A9.
    EXPECT_EQ(request.body, "name=a%26admin%3D1%20%2B%25%C3%A9&level=-3");
    EXPECT_THAT(request.fields, ElementsAre(Pair("level", "-3"), Pair("name", hostile)));
}

TEST_F(HttpClientTest, AnErrorStatusIsAFailureThatKeepsItsBody) {
    server.answer("/", {"sorry", 503});
    const HttpResponse response = fetch({server.url()});
    EXPECT_FALSE(response.succeeded());
    EXPECT_EQ(response.status, 503);
    EXPECT_EQ(response.body, "sorry");
}

TEST_F(HttpClientTest, EveryKindOfFailureCompletesOnceWithAReason) {
    // The file really exists, so a client that opened file addresses would return its text and
    // fail the checks below.
    const support::TempDir dir;
    const std::string localFile = "file://" + dir.write("secret", "secret");
    server.answer("/slow", {.stalls = true});
    server.answer("/large", {std::string(2000, 'x')});
    server.answer("/loop", {.status = 302, .location = "/loop"});
    server.answer("/to-file", {.status = 302, .location = localFile});

    // The limit of 1999 is one byte less than the 2000 that are sent. The last entry but one loses
    // its first 7 characters and so has no scheme.
    const HttpRequest requests[] = {
        {LoopbackServer::kRefusingUrl},
        {.url = server.url("/slow"), .limits = {.timeout = 50ms}},
        {.url = server.url("/large"), .limits = {.maxReplyBytes = 1999}},
        {server.url("/loop")},
        {server.url("/to-file")},
        {localFile},
        {server.url("/large").substr(std::string_view("http://").size())},
        {""},
    };
    for (const HttpRequest& request : requests) {
        SCOPED_TRACE(request.url);
        const HttpResponse response = fetch(request);
        EXPECT_EQ(response.status, 0);
        EXPECT_EQ(response.body, "");
        EXPECT_NE(response.error, "");
    }
}

TEST_F(HttpClientTest, AServerWhoseCertificateNobodySignedIsNeverAsked) {
    LoopbackServer untrusted(LoopbackServer::Security::SelfSigned);
    untrusted.answer("/", {"secret"});

    const HttpResponse response = fetch({untrusted.url()});
    EXPECT_EQ(response.status, 0);
    EXPECT_EQ(response.body, "");
    EXPECT_THAT(response.error, testing::HasSubstr("certificate"));
    // The certificate is checked during the handshake, before the request is sent, so the server
    // has nothing on record.
    EXPECT_TRUE(untrusted.requests().empty());
}

TEST_F(HttpClientTest, AStalledRequestHoldsUpNeitherAnotherNorTheShutDown) {
    server.answer("/slow", {.stalls = true});
    // With a timeout of an hour the request cannot end by itself during the test, and its callback
    // must not run at the shutdown either.
    client().send({.url = server.url("/slow"), .limits = {.timeout = 1h}}, [](const HttpResponse&) { ADD_FAILURE(); });
    bool answered = false;
    client().get(server.url(), [&](const HttpResponse&) { answered = true; });
    // Waiting for two recorded requests makes sure that the stalled one has reached the server
    // before the shutdown.
    EXPECT_TRUE(waitUntil([&] { return answered && server.requests().size() == 2; }));

    shutDown();
    tick();
}

TEST_F(HttpClientTest, OfflineItOpensNoConnection) {
    client().setOffline(true);
    EXPECT_FALSE(fetch({server.url()}).succeeded());
    EXPECT_TRUE(server.requests().empty());
}

using BrowserTest = support::EngineTest;

TEST_F(BrowserTest, OpensOnlyWebAndMailAddresses) {
    std::vector<std::string> opened;
    Browser::instance().setLauncher([&](const std::string& url) { return opened.push_back(url), true; });
    // The scheme is compared whole and without regard to case: HTTPS passes and is handed on
    // unchanged, while httpx does not pass for http.
    for (const char* url :
         {"HTTPS://example.org", "file:///bin/sh", "mailto:a@example.org", "--help", "httpx://a", ""}) {
        Browser::instance().open(url);
    }
    EXPECT_THAT(opened, ElementsAre("HTTPS://example.org", "mailto:a@example.org"));
}

}  // namespace
}  // namespace engine
