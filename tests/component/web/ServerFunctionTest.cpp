/*
 * Runs the web client against a server on the local machine, and checks both the requests it sends
 * and what its callbacks make of the replies. The fixture points the server, challenge and country
 * addresses at that server. A test sets its replies, makes a call and lets settle() wait until no
 * request is pending; only then are the results and server.requests() complete. outcomeOf() and
 * read() do this for a single call. Most tests call configure() first, because the client sends
 * none of the calls tried here before that.
 */
#include "component/web/ServerFunction.h"

#include "component/web/WebSettings.h"
#include "engine/base/Clock.h"
#include "engine/net/HttpClient.h"
#include "engine/render/TextureCache.h"
#include "support/engine/EngineTest.h"
#include "support/web/LoopbackServer.h"

namespace cc {
namespace {

using support::LoopbackServer;
using testing::ElementsAre;
using testing::Pair;
using Reply = LoopbackServer::Reply;
/// What a callback was given: ok, the message and, for a pull, the data.
using Outcome = std::tuple<bool, std::string, std::string>;

constexpr auto kRegister = "/api/Index/setUserInfo";
constexpr auto kPost = "/api/Index/setUserData";
constexpr auto kPull = "/api/Index/getUserData";

// data goes in as JSON text, so the default is a JSON null and a string would need quotes of its
// own.
Reply success(const std::string& data = "null") {
    return {R"({"status":1,"error":"","data":)" + data + "}"};
}

struct ServerFunctionTest : support::EngineTest {
    ServerFunctionTest() {
        // The addresses are set before the client is made, so whatever it requests from then on
        // comes to this server.
        WebSettings::instance().serverRoot = server.url();
        WebSettings::instance().challengeRoot = server.url("/second/");
        WebSettings::instance().geolocationUrl = server.url("/country");
        client.emplace();
        settle();
    }

    static void settle() {
        // ASSERT_TRUE needs a function that returns void. A failure leaves settle() but not the
        // test that called it.
        ASSERT_TRUE(waitUntil([] { return engine::HttpClient::instance().pendingCount() == 0; }));
    }

    void configure(const std::string& nickName = "Ann") {
        // With no reply set for /country, this still leads to a registration, with WW as the
        // country. A test that counts registrations has to start counting after it.
        client->initConfig("app", "u7", nickName, "1.2", LanguageID::Default, server.url(), false);
        settle();
    }

    /// Makes a call with a callback, and waits for its one answer.
    template <class Call>
    Outcome outcomeOf(Call call) {
        std::vector<Outcome> outcomes;
        // The default for data lets one lambda serve callbacks with two arguments and with three.
        call([&](bool ok, std::string message, std::string data = {}) { outcomes.emplace_back(ok, message, data); });
        settle();
        // A second answer fails here. With no answer at all, at(0) throws and ends the test.
        EXPECT_EQ(outcomes.size(), 1u);
        return outcomes.at(0);
    }
    Outcome registerUser() {
        return outcomeOf([&](auto done) { client->registerUserInfo(done); });
    }
    Outcome post(const std::string& text = "{}") {
        return outcomeOf([&](auto done) { client->postUserDefaultData(text, done); });
    }
    Outcome pull() {
        return outcomeOf([&](auto done) { client->pullUserDefaultData(done); });
    }

    /// Has the server answer a call with this data, and gives what the client makes of it.
    template <class Data, class... Parameters, class... Arguments>
    Data read(const std::string& path, const std::string& data, void (ServerFunction::*call)(Parameters...),
              Arguments... arguments) {
        // Parameters and Arguments are deduced apart, so a literal such as "t" can be passed where
        // the method takes a string.
        server.answer(path, success(data));
        Data result{};
        (*client.*call)(arguments..., [&](bool, const std::string&, Data read) { result = read; });
        settle();
        return result;
    }

    // The server is declared first and so destroyed last, after the client. The client is optional
    // so that a test can end it early.
    LoopbackServer server;
    std::optional<ServerFunction> client;
};

TEST_F(ServerFunctionTest, RegistrationAndUploadReportEachKindOfReply) {
    struct Case {
        Reply reply;
        bool registers;
        bool uploads;
        std::string message;
    };
    // Only status 1 with an error text is a full success; -1003 counts as registered but not as
    // uploaded. JSON without a usable error text is handed on whole as the message, and a body
    // that does not parse becomes "server error". The 100,000 open brackets must end the same way
    // and not exhaust the stack. A 500 is a time-out even with a good body.
    const Case cases[] = {
        {success(), true, true, ""},
        {{R"({"status":-1003,"error":"known"})"}, true, false, "known"},
        {{R"({"status":0,"error":"x"})"}, false, false, "x"},
        {{R"({"status":1})"}, false, false, R"({"status":1})"},
        {{R"({"status":"1","error":7})"}, false, false, R"({"status":"1","error":7})"},
        {{"[1]"}, false, false, "[1]"},
        {{"<html>"}, false, false, "server error"},
        {{std::string(100'000, '[')}, false, false, "server error"},
        {{success().body, 500}, false, false, "connect timeout"},
    };
    configure();
    for (const auto& [reply, registers, uploads, message] : cases) {
        SCOPED_TRACE(reply.body.substr(0, 60));
        // Both paths get the reply, because an upload can send a registration ahead of itself.
        server.answer(kRegister, reply);
        server.answer(kPost, reply);
        EXPECT_EQ(registerUser(), Outcome(registers, message, ""));
        EXPECT_EQ(post(), Outcome(uploads, message, ""));
    }
}

TEST_F(ServerFunctionTest, APullIsAnAnswerOnlyWithASaveOrTheServicesNoSave) {
    // Status 1 needs an object as data, and the object is written out anew, so its spaces go.
    // Status -1002 is an answer without a save: data sent along with it is ignored. Other statuses
    // fail with the server's own message, even an empty one, and a missing or null status is a
    // "server error". 201 passes like 200, while 503 is a time-out.
    const std::pair<Reply, Outcome> cases[] = {
        {success(R"({ "level" : 7 })"), {true, "", R"({"level":7})"}},
        {success("{}"), {true, "", "{}"}},
        {{R"({"status":-1002,"error":"no save","data":null})"}, {true, "no save", ""}},
        {{R"({"status":-1002,"error":"no save","data":{"a":1}})"}, {true, "no save", ""}},
        {{R"({"status":-1004,"error":"the database failed","data":null})"}, {false, "the database failed", ""}},
        {{R"({"status":0,"error":"","data":{"a":1}})"}, {false, "", ""}},
        {{R"({"status":0,"error":"none"})"}, {false, "none", ""}},
        {success("[]"), {false, "server error", ""}},
        {success("null"), {false, "server error", ""}},
        {{success("{}").body, 201}, {true, "", "{}"}},
        {{R"({"data":{"a":1}})"}, {false, "server error", ""}},
        {{R"({"status":null,"error":""})"}, {false, "server error", ""}},
        {{""}, {false, "server error", ""}},
        {{success("{}").body, 503}, {false, "connect timeout", ""}},
    };
    configure();
    for (const auto& [reply, outcome] : cases) {
        server.answer(kPull, reply);
        EXPECT_EQ(pull(), outcome) << reply.body;
    }
}

TEST_F(ServerFunctionTest, AServerThatRefusesStallsOrIsNotSetIsATimeOut) {
    // The short limit keeps the stalled requests from holding up the test.
    WebSettings::instance().limits.timeout = std::chrono::milliseconds(40);
    server.answer(kPull, {.stalls = true});
    server.answer(kPost, {.stalls = true});
    // The three roots stand for a server that never answers, one that refuses the connection, and
    // none at all.
    for (const std::string& root : {server.url(), std::string(LoopbackServer::kRefusingUrl), std::string()}) {
        client->initConfig("app", "u7", "Ann", "1.2", LanguageID::Default, root, false);
        EXPECT_EQ(pull(), Outcome(false, "connect timeout", "")) << root;
        EXPECT_EQ(post(), Outcome(false, "connect timeout", "")) << root;
    }
}

TEST_F(ServerFunctionTest, TextsOfAnyLengthReachTheServerAsTheyAre) {
    const std::string padding(1000, 'n');
    // The name holds a quote, an ampersand and an equals sign. Unescaped, it would break the JSON
    // or add a second uid field to the form.
    configure(R"(A"&uid=1)" + padding);
    const auto registration = server.requests(kRegister).at(0);
    EXPECT_EQ(registration.target, "/api/Index/setUserInfo?appid=app");
    EXPECT_THAT(
        registration.fields,
        ElementsAre(Pair("uid", "u7"), Pair("uinfo", R"({"countryCode":"WW","nick":"A\"&uid=1)" + padding + "\"}")));

    const std::string save = "&x=" + std::string(200'000, 's');
    post(save);
    // EXPECT_EQ would print both long texts on a failure.
    EXPECT_TRUE(server.requests(kPost).at(0).fields.at("udata") == save);
}

TEST_F(ServerFunctionTest, TheCountryReplyThatFollowsConfigurationRegistersThePlayer) {
    server.answer(kRegister, success());
    server.answer("/country", {"not JSON"});
    configure();
    // A country reply that cannot be read leads to no registration at all.
    EXPECT_TRUE(server.requests(kRegister).empty());

    server.answer("/country", {R"({"countryCode":"NZ"})"});
    configure();
    EXPECT_EQ(server.requests(kRegister).at(0).fields.at("uinfo"), R"({"countryCode":"NZ","nick":"Ann"})");
    EXPECT_TRUE(client->isRegistered());
}

TEST_F(ServerFunctionTest, UploadsRegisterFirstUntilTheClientsOwnRegistrationHasSucceeded) {
    configure();
    server.answer(kRegister, success());
    // This registration was asked for by the caller. It succeeds, but isRegistered() stays false,
    // since only the client's own counts.
    registerUser();
    EXPECT_FALSE(client->isRegistered());

    const std::size_t before = server.requests(kRegister).size();
    post();
    post();
    // The first upload registers on its own account, and the second finds that done, so two
    // uploads add one registration.
    EXPECT_EQ(server.requests(kRegister).size(), before + 1);
}

TEST_F(ServerFunctionTest, NoCallbackComesBeforeConfigurationOrAfterTheClientsEnd) {
    const auto never = [](auto&&...) { ADD_FAILURE(); };
    client->pullUserDefaultData(never);
    client->postUserDefaultData("{}", never);
    client->getServerTime(never);
    client->sumbitCDkey("code", never);
    settle();
    // The requests for the country are the only ones that arrived, so none of the four calls above
    // was sent.
    EXPECT_EQ(server.requests().size(), server.requests("/country").size());

    client->initConfig("app", "u7", "Ann", "1.2", LanguageID::Default, server.url(), true);
    client->pullUserDefaultData(never);
    // The client goes while its pull is still pending. settle() then lets the request finish, and
    // the callback must stay silent.
    client.reset();
    settle();
}

TEST_F(ServerFunctionTest, CachesAPictureUnderItsUrl) {
    server.answer("/a.png", {engine::Image({3, 2}).encodePng()});
    server.answer("/junk.png", {"junk"});
    std::map<std::string, engine::Texture*> textures;
    for (const std::string path : {"/a.png", "/junk.png", "/absent.png"}) {
        // path is captured by value because the loop variable is gone by the time the reply comes.
        // textures outlives the requests, since settle() runs before the test ends.
        client->cacheImage(server.url(path), [&, path](engine::Texture* texture) { textures[path] = texture; });
    }
    settle();

    engine::Texture* cached = engine::TextureCache::instance().getTextureForKey(server.url("/a.png"));
    ASSERT_NE(cached, nullptr);
    // A body that is no picture and a missing file both still call back, with null. The map sorts
    // by path, which gives the order here.
    EXPECT_THAT(textures,
                ElementsAre(Pair("/a.png", cached), Pair("/absent.png", nullptr), Pair("/junk.png", nullptr)));
}

TEST_F(ServerFunctionTest, TheOtherCallsSendWhatTheServiceExpects) {
    using enum LeaderBoradType;
    configure();
    engine::Clock::instance().set(1'709'208'000);  // Thursday 29 February 2024.
    ServerFunction& c = *client;
    // Each text is the request's target, a space and the body, so a call without a body ends in a
    // space. The feedback text is percent-encoded, the challenge rank goes to the second root, and
    // the code call has its appid in the body instead of the target. Day is sent as 2 and Month as
    // 3. The empty callbacks show that a caller may leave them out.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { c.postFeedback("a b", {}); },
         "/api/Response/addResponse?appid=app uid=u7&nickname=Ann&version=1.2&response=a%20b"},
        {[&] { c.notifyServerDeleteFeedback("9", {}); }, "/api/Response/delResInfo?appid=app hashKey=9&uid=u7"},
        {[&] { c.pullMultiEmailData({}); }, "/api/Email/getMultiEmailInfo?appid=app uid=u7&lid=4"},
        {[&] { c.pullLevelActivityData({}); }, "/api/Acttg/getActtgInfo?appid=app "},
        {[&] { c.pullRankData("t", Day, 0, 9, {}); },
         "/api/Index/getUserRakInfo?appid=app uid=u7&tag=t&type=2&start=0&end=9"},
        {[&] { c.pullChallengeRank("t", Month, {}); }, "/second/api/Revenge/getRev?appid=app uid=u7&tag=t&type=3"},
        {[&] { c.sumbitCDkey("K", {}); }, "/api/Redcode/authRedCode &appid=app&uid=u7&redcode=K"},
    };
    // Settling after each call makes the last request on the server the one that belongs to it.
    for (const auto& [call, expected] : cases) {
        call();
        settle();
        const auto request = server.requests().back();
        EXPECT_EQ(request.target + " " + request.body, expected);
    }

    // Week is sent as 1 and Overwrite as iscover 1. The date set above is day 60 of 2024, a year
    // that began on a Monday, so it falls in week 9 and the week is written as 202409.
    c.postRankScore(50, "t", Week, {}, ServerFunction::ScoreRule::Overwrite);
    settle();
    EXPECT_THAT(
        server.requests().back().fields,
        ElementsAre(Pair("iscover", "1"), Pair("score", "50"), Pair("tag", "t"), Pair("type", "1"), Pair("uid", "u7"),
                    Pair("uinfo", R"({"countryCode":"WW","nick":"Ann","extraData":{"week":202409}})")));
}

TEST_F(ServerFunctionTest, TheOtherCallsReadLooselyTypedData) {
    configure();
    // Email 13 and the goods entry 7 are not objects and are skipped. A null text becomes empty,
    // the id "5" is read as the number 5, and a list in place of a number gives 0. The email's id
    // is its key, "12".
    const auto emails = read<std::vector<EmailData>>(
        "/api/Email/getEmailInfo",
        R"({"emails":{"12":{"eTitle":"Hi","eContent":null,"goods":[{"goods_type":1,"goods_id":"5","goods_num":[]},7]},"13":4}})",
        &ServerFunction::pullEmailData);
    ASSERT_EQ(emails.size(), 1u);
    EXPECT_EQ(std::tie(emails[0].id, emails[0].title, emails[0].content), std::tuple("12", "Hi", ""));
    EXPECT_THAT(emails[0].goods, ElementsAre(GoodsData{1, 5, 0}));

    // The service may send an empty list where an object belongs, and this gives an empty map.
    const auto earned =
        read<EarnedRankIncentives>("/api/Section/getAwardByuid",
                                   R"({"rankawak":{"k":{"award":[{"g_type":1,"g_id":2,"g_num":3}]}},"scorekawak":[]})",
                                   &ServerFunction::pullRankIncentive, "t", LeaderBoradType::Week);
    EXPECT_THAT(earned.forRank.at("k").goods, ElementsAre(GoodsData{1, 2, 3}));
    EXPECT_TRUE(earned.forScore.empty());

    unsigned time = 0;
    // This time is above 2,147,483,647, the limit of a signed 32-bit number, so it has to stay
    // unsigned all the way.
    server.answer("/api/index/gettime", success("4000000000"));
    client->getServerTime([&](unsigned seconds) { time = seconds; });
    settle();
    EXPECT_EQ(time, 4'000'000'000);
}

TEST_F(ServerFunctionTest, TheOtherCallsHaveFailureTextsOfTheirOwn) {
    configure();
    const auto feedback = [&](auto done) { client->postFeedback("text", done); };
    const auto claim = [&](auto done) {
        client->notifyServerDeleteRankIncentive("t", LeaderBoradType::Day, "k", done);
    };
    // No reply is set for either path yet, and the same failure reads differently for each call.
    // Once the claim gets a reply that is not JSON, its text changes to "parse error".
    EXPECT_EQ(outcomeOf(feedback), Outcome(false, "connection timeout", ""));
    EXPECT_EQ(outcomeOf(claim), Outcome(false, "network error", ""));
    server.answer("/api/Section/delAwardBykey", {"?"});
    EXPECT_EQ(outcomeOf(claim), Outcome(false, "parse error", ""));
}

}  // namespace
}  // namespace cc
