/// Makes every call to the web service. Each gets the input's first part for a reply, and each download its second.

#include <fmt/core.h>

#include "board/levels/LevelFile.h"
#include "component/web/ServerFunction.h"
#include "component/web/WebSettings.h"
#include "engine/net/HttpClient.h"
#include "fuzz/Inputs.h"
#include "fuzz/Player.h"
#include "fuzz/Sandbox.h"
#include "fuzz/Targets.h"
#include "player/cloud/DataServerManager.h"

namespace fuzz {
namespace {

using namespace engine;

// Addresses under this root count as calls to the service, and all others as downloads. The ending
// .invalid is reserved and never resolves.
constexpr auto kRoot = "http://service.invalid/";
/// Enough for a reply to lead to another request, several times over.
constexpr int kTicks = 6;

/// The "data" of sound replies. Where two calls read different members, one sample serves both.
constexpr const char* kData[] = {
    R"(1742040000)",
    R"({"UserDefault_TopLevelId":12,"UserDefault_PrimaryCurrency":5,"UserDefault_SecondaryCurrency":70,)"
    R"("UserDefault_isRemoveAd":true,"UserDefault_Score":"1_3000,2_4500,","Item_5":2})",
    R"({"a":{"cgid":"201","atitle":"Hamper","imgurl":"http://files.invalid/a.png","saedate":"2025/3/1-2025/4/1",)"
    R"("goods":[{"goods_id":"0","goods_num":"60"},{"goods_id":"11","goods_num":"120"},{"goods_id":"5","goods_num":"2"}]}})",
    R"([{"status":1,"data":{"sub_version":"2","file_url":"http://files.invalid/1.json"}}])",
    R"([{"id":"1","content":"Hi","position":1,"score":"900","uinfo":"{}","fuid":"7","fuinfo":"x","goods_id":5}])",
    R"({"big_title":"News","content":"Hi","ncatid":2,"count":"3","pro_tag":"t","stime":1,"etime":2,)"
    R"("emails":{"9":{"eTitle":"a","eContent":"b","efrom":"c","goods":[{"goods_type":1,"goods_id":5,"goods_num":2}]}}})",
    R"({"rankawak":{"k":{"rs_title":"a","rs_level":1,"mis_score":5,"award":[{"g_type":1,"g_id":5,"g_num":2}]}},)"
    R"("rankLevelInfo":[{"rs_ceil":1,"rs_lower":9}],"sur_time":60})",
};

Inputs seeds() {
    const auto levels = LevelFile::read(contentFile("data/levels.json")).levels;
    const std::string list = LevelFile::write({levels.data(), 1});
    // Keeps what lies from the first { to the last }, both included, so [{"a":1}] would become
    // {"a":1}. A download is a single level, without the list around it.
    const std::string level = list.substr(list.find('{'), list.rfind('}') - list.find('{') + 1);

    Inputs inputs;
    for (const std::string_view data : kData) {
        // Doubled braces are fmt's way to write single ones. countryCode stands beside the data
        // because the geolocation address gets this same reply.
        const std::string reply = fmt::format(R"({{"status":1,"error":"","countryCode":"FR","data":{}}})", data);
        // The download fits the link in the data: a picture for .png, a level for .json, and
        // otherwise nothing.
        const std::string file = data.find(".png") != data.npos    ? contentFile("tutorial/hole.png")
                                 : data.find(".json") != data.npos ? level
                                                                   : "";
        inputs.push_back(joinParts({reply, file}));
    }
    return inputs;
}

/// The calls that the game itself has no use for yet.
void callEverything(cc::ServerFunction& client, int& successes) {
    // Takes whatever a call passes after its first argument, so one callback fits them all. It
    // holds the counter by reference, and replies can come in later ticks, so the counter belongs
    // to run and not to this function.
    const auto count = [&successes](bool ok, auto&&...) { successes += ok; };
    const cc::LeaderBoradType board{};
    // Comes first, since it gives the client the user and the root that the calls below work with.
    client.initConfig("app", "user", "Pip", "1", cc::LanguageID::Default, kRoot, /*autoRegister=*/true);
    client.postFeedback("Hello", count);
    client.pullReply(count);
    client.pullAnnouncement(count);
    client.pullHrLamp(count);
    client.pullEmailData(count);
    client.pullMultiEmailData(count);
    client.notifyServerDeleteEmail("1", count);
    client.pullActiveInfo(count);
    client.pullLevelActivityData(count);
    client.postRankScore(1, "tag", board, count);
    client.pullRankData("tag", board, 0, 1, count);
    client.pullRankIncentive("tag", board, count);
    client.pullRankIncentiveConfig("tag", board, count);
    client.pullChallengeRank("tag", board, count);
    client.sumbitCDkey("code", count);
    // From here on the calls get {} in place of count, so they never add to the successes.
    client.getRecordCount(board, "tag", {});
    client.getServerTime({});
    client.cacheImage("http://files.invalid/b.png", {});
}

bool run(std::string_view input) {
    const Sandbox sandbox;
    // Set up before the first call, so that each request finds its answer here and none needs the
    // network.
    HttpClient::instance().answerWith([parts = splitParts<2>(input)](const HttpRequest& request) {
        return HttpResponse{HttpResponse::kOk, std::string(parts[request.url.starts_with(kRoot) ? 0 : 1])};
    });
    auto& web = cc::WebSettings::instance();
    // With one root for all three, their requests get the reply and not the download.
    web.serverRoot = web.challengeRoot = web.geolocationUrl = kRoot;

    int successes = 0;
    cc::ServerFunction client;
    callEverything(client, successes);
    startPlayer();  // Asks for the special packs and the newer levels.
    auto& cloud = zun::DataServerManager::instance();
    cloud.loadingServeData(zun::DataServerManager::WithServer::Yes);
    sandbox.tick(kTicks);

    // The pulled save is merged only after the ticks, which give its reply time to arrive. The
    // profile is sent back after usePlayer has changed it, and the last ticks let that request
    // finish too.
    cloud.syncCloudToLocal(cloud.lastPulledSave());
    usePlayer();
    cloud.syncLocalToCloud();
    sandbox.tick(kTicks);
    // One success is enough, since a reply has data of one shape and cannot suit every call.
    return successes > 0;
}

}  // namespace

const Target kWebReplies{"web", seeds, run};

}  // namespace fuzz
