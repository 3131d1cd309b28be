/*
 * Runs the sale packs and the level reports against an HTTP server on the loopback address, then
 * compares the requests that reached it, and the packs, saves and pictures left behind, with what
 * is expected. The fixtures put their own host and server address into shared singletons before a
 * test's body runs. Requests finish in the background, so a test calls settle() before it looks at
 * what the server received or what a reply changed.
 */
#include <fmt/core.h>
#include <zlib.h>

#include <filesystem>

#include "component/web/WebSettings.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Image.h"
#include "host/KivoSDK.h"
#include "player/offers/ExtraManager.h"
#include "player/web/DcUtil.h"
#include "support/player/PlayerTest.h"
#include "support/web/LoopbackServer.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr auto kPacksPath = "/api/Active/getActiveInfo";
constexpr auto kAnalyticsPath = "/api/Dot/LevelCountUseLevelInfo";

struct ConfiguredHost : Host {
    // A setting that is not in the map reads as an empty string, because operator[] adds it when
    // asked.
    std::string getConfig(HostSetting setting) override { return settings[setting]; }

    std::map<HostSetting, std::string> settings = {
        {HostSetting::AppId, "app"}, {HostSetting::UserId, "u1"}, {HostSetting::AppVersion, "1.2"}};
};

/// The file with every chunk whole and summed right, but pixels that do not unpack.
std::string withBrokenPixels(std::string png) {
    constexpr std::size_t kWord = 4;
    const auto wordAt = [&png](std::size_t at) {
        std::uint32_t word = 0;
        for (std::size_t i = 0; i < kWord; ++i) word = word << 8 | static_cast<unsigned char>(png[at + i]);
        return word;
    };
    // A PNG chunk is a 4-byte big-endian length, a 4-byte type, the data and a CRC, so the length
    // stands just before the type.
    const std::size_t type = png.find("IDAT");
    const std::size_t length = wordAt(type - kWord);
    // No zlib stream begins with 'U', 0x55: its low four bits give method 5, where deflate is 8.
    // The size is kept, so the chunk's length still holds.
    png.replace(type + kWord, length, length, 'U');
    // The CRC covers the type and the data but not the length. It is stored highest byte first:
    // 0x11223344 is written as 11, 22, 33, 44.
    std::uint32_t checksum = crc32(0, reinterpret_cast<const Bytef*>(png.data() + type), kWord + length);
    for (std::size_t i = 0; i < kWord; ++i, checksum <<= 8)
        png[type + kWord + length + i] = static_cast<char>(checksum >> 24);
    return png;
}

class Online : public support::PlayerTest {
protected:
    Online() {
        KivoSDK::setHost(host);
        cc::WebSettings::instance().serverRoot = server.url();
    }

    static void settle() {
        // A reply may post a request for the next tick.
        for (int round = 0; round < 2; ++round) {
            ASSERT_TRUE(waitUntil([] { return engine::HttpClient::instance().pendingCount() == 0; }));
            tick();
        }
    }

    support::LoopbackServer server;
    std::shared_ptr<ConfiguredHost> host = std::make_shared<ConfiguredHost>();
};

class SpecialPacks : public Online {
protected:
    struct Pack {
        std::string id = "7";
        std::string title = "spring";
        std::string dates = "2025/3/1-2025/3/31";
        std::string picture{};
    };

    // Each pack goes in under the same name, "p", so only `cgid` tells packs apart. Texts are
    // pasted in unescaped: a quote in a title would break the JSON.
    static std::string listOf(std::initializer_list<Pack> packs) {
        std::string members;
        for (const auto& [id, title, dates, picture] : packs) {
            members += fmt::format(R"({}"p":{{"cgid":"{}","atitle":"{}","saedate":"{}","imgurl":"{}","goods":[]}})",
                                   members.empty() ? "" : ",", id, title, dates, picture);
        }
        return R"({"data":{)" + members + "}}";
    }

    static ExtraManager& extra() { return ExtraManager::instance(); }
    static const ExtraManager::PayInfo& pack(int id) { return extra().packs().at(static_cast<PayType>(id)); }

    std::vector<std::string> picturesInHome() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(home().path())) {
            if (entry.path().extension() == ".png") names.push_back(entry.path().lexically_relative(home().path()));
        }
        std::ranges::sort(names);
        return names;
    }
};

TEST_F(SpecialPacks, TheListIsAskedForAtStartUpAndOnlyWhatIsSoundIsTaken) {
    host->settings[HostSetting::AppId] = "a&lid=9";
    // Text after an id's digits is passed over, so "12x" is pack 12, and the later "12" is dropped
    // as its duplicate. Goods with a number for an id, with no amount, or that are no object are
    // left out, while their pack stays.
    server.answer(kPacksPath, {R"({"data":{
        "sound": {"cgid":"12x","atitle":"first","imgurl":"","saedate":"", "goods":[
            {"goods_id":"0","goods_num":"50"}, {"goods_id":5,"goods_num":"1"}, {"goods_id":"6"}, 3]},
        "same id": {"cgid":"12","atitle":"second","imgurl":"","saedate":"","goods":[]},
        "id is a number": {"cgid":13,"atitle":"t","imgurl":"","saedate":"","goods":[]},
        "no goods": {"cgid":"14","atitle":"t","imgurl":"","saedate":""},
        "no object": 5}})"});
    launch();
    settle();

    EXPECT_EQ(server.requests(kPacksPath).at(0).body, "&appid=a%26lid%3D9&lid=4&version=1.2");
    ASSERT_EQ(extra().packs().size(), 1u);
    EXPECT_EQ(pack(12).key, "first12");
    EXPECT_THAT(pack(12).goods, ElementsAre(RewardInfo{ItemType::Gems, 50}));
}

TEST_F(SpecialPacks, ASaleIncludesItsFirstAndLastDay) {
    // The rows fit a clock that stands within 15 March 2025: a sale from the 15th is on, one from
    // the 16th is not yet, and one to the 14th is over. The last row has numbers whose products
    // would not fit in 32 bits.
    const std::pair<const char*, bool> sales[] = {
        {"2025/3/15-2025/3/20", true},
        {"2025/03/01 10:00:00 - 2025/03/15 00:00:01", true},
        {"2025/3/16-2025/3/20", false},
        {"2025/3/1-2025/3/14", false},
        {"2025/3/15", false},
        {"2025/3/1-2025/3", false},
        {" - ", false},
        {"1/1/1-2000000000/99/2000000000", true},
    };
    int id = 0;
    for (const auto& [dates, isOnSale] : sales) {
        extra().prasePayInfo(listOf({{.id = std::to_string(++id), .dates = dates}}));
        EXPECT_EQ(extra().checkIsCanBeBuy(pack(id)), isOnSale) << dates;
    }
}

TEST_F(SpecialPacks, OneWhoseFirstDayIsUnknownIsNotOffered) {
    extra().prasePayInfo(listOf({{.id = "1", .dates = "soon-2025/3/20"}}));
    EXPECT_FALSE(extra().checkHasNoBuyPay());
}

TEST_F(SpecialPacks, ABoughtPackStaysBoughtWhateverItsTitle) {
    const std::string list = listOf({{"1", "Mid-year, half off"}, {"2", "50% plain"}, {"3", "old"}, {"4", "unsold"}});
    // An entry is the title, the id, a dash and the flag, ended by a comma. Pack 1's title has a
    // dash and a comma of its own, and "damaged" has no flag; neither may spoil the entries around
    // it.
    saveText("PAYINFOSAVE", "damaged,old3-true,unsold4-false,");
    launch();
    extra().prasePayInfo(list);
    extra().buyCompleteFunc(pack(1).key);
    extra().buyCompleteFunc(pack(2).key);
    EXPECT_THAT(savedText("PAYINFOSAVE"), HasSubstr("50% plain2-true,"));

    restartAfter(0);
    extra().prasePayInfo(list);
    EXPECT_EQ(extra().firstOnSale(), &pack(4));
}

TEST_F(SpecialPacks, OnlyRealPicturesFromTheWebAreKeptAndOnlyInTheHome) {
    const std::string picture = engine::Image({2, 2}).encodePng();
    const support::TempDir elsewhere;
    server.answer("/good.png", {picture});
    server.answer("/bad.png", {"<html>Not found</html>"});
    server.answer("/broken.png", {withBrokenPixels(picture)});
    // The size can still be read from the broken file, so only unpacking its pixels can tell that
    // it is no picture.
    ASSERT_TRUE(engine::Image::measure(withBrokenPixels(picture)));
    const std::string list = listOf({{.id = "1", .title = "Spring sale", .picture = server.url("/good.png")},
                                     {.id = "2", .title = "../up", .picture = server.url("/good.png")},
                                     {.id = "3", .picture = server.url("/bad.png")},
                                     {.id = "4", .picture = "file://" + elsewhere.write("own.png", picture)},
                                     {.id = "5", .picture = server.url("/broken.png")}});
    extra().prasePayInfo(list);
    settle();
    // A file is named by title, id, an underscore and the id again. The slash of "../up" becomes
    // %2F, which makes the title part of one file name instead of a step out of the folder.
    EXPECT_THAT(picturesInHome(), ElementsAre("..%2Fup2_2.png", "Spring sale1_1.png"));
    EXPECT_TRUE(ExtraManager::pictureOf(pack(1)));
    EXPECT_FALSE(ExtraManager::pictureOf(pack(3)));

    restartAfter(0);
    extra().prasePayInfo(list);
    settle();
    EXPECT_TRUE(ExtraManager::pictureOf(pack(2)));
    EXPECT_EQ(server.requests("/good.png").size(), 2u) << "What is on disk is not fetched again.";
}

using Analytics = Online;

TEST_F(Analytics, AWinReportsHowTheLevelWent) {
    DcUtil::startLevel(12);
    ++DcUtil::levelInfo().videoRetry;
    for (const PropId id :
         {PropId::Hammer, PropId::ForceSwap, PropId::ColourBlast, PropId::StartLine, PropId::StartWrap})
        DcUtil::countPropUse(id);
    pass(95);
    DcUtil::finishLevel(7);
    settle();

    // The state 1 is a win, and the 95 seconds are those passed since startLevel. Five props were
    // used but the counts add up to four: one use has no field here, and two share `preProp2`.
    EXPECT_EQ(server.requests(kAnalyticsPath).at(0).body,
              R"(&appid=app&uid=u1&version=1.2&sub_version=&levelInfo=[{"levelId":12,"levelState":1,"durTime":95,)"
              R"("videoRetry":1,"costRetry":0,"payRetry":0,"remainStep":7,"remainTarget":0,"prop1":1,"prop2":0,)"
              R"("prop3":0,"prop4":0,"prop5":1,"preProp1":0,"preProp2":2,"preProp3":0}])");
}

TEST_F(Analytics, NothingIsSentUntilTheHostNamesTheUserAndEachAttemptStartsAfresh) {
    host->settings[HostSetting::UserId] = "";
    DcUtil::startLevel(1);
    DcUtil::finishLevel(5);
    settle();
    EXPECT_THAT(server.requests(), IsEmpty());

    host->settings[HostSetting::UserId] = "u&appid=other";
    DcUtil::startLevel(2);
    DcUtil::failLevel(9);
    settle();
    DcUtil::startLevel(2);
    DcUtil::exitLevel();
    settle();

    const auto requests = server.requests();
    // Two requests, not three: the report of level 1, finished while the user had no name, is
    // dropped and not kept for later. The 9 targets left by the failed attempt must not show up in
    // the second report.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].fields.at("uid"), "u&appid=other");
    EXPECT_THAT(requests[0].body, HasSubstr(R"("levelState":0,)"));
    EXPECT_THAT(requests[0].body, HasSubstr(R"("remainStep":0,"remainTarget":9,)"));
    EXPECT_THAT(requests[1].body, HasSubstr(R"("levelState":2,)"));
    EXPECT_THAT(requests[1].body, HasSubstr(R"("remainTarget":0,)"));
}

}  // namespace
