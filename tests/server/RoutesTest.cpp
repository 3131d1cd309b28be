#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/Database.h"
#include "server/Accounts.h"
#include "server/Budget.h"
#include "server/Routes.h"
#include "server/Shelf.h"
#include "support/files/TempDir.h"
#include "support/server/ServicePaths.h"

namespace {

using namespace support::service;

constexpr int kOk = 200;
constexpr int kUnavailable = 503;
constexpr auto kFormType = "application/x-www-form-urlencoded";
/// More than the largest answer that a call which stores gives.
constexpr std::size_t kAmpleForAnswer = 256;
/// A save whose answer is a large block, as a player's is after many levels.
constexpr std::size_t kLargeSave = std::size_t{1} << 20;
/// What a pull holds of the budget before its client has taken anything: a piece, far less than a large save.
constexpr std::size_t kFirstPieceRoom = 64 * 1024;

std::string saveForm(const std::string& uid, std::size_t size) {
    const std::string start = fmt::format(R"(uid={}&udata={{"pad":")", uid);
    const std::string end = R"("})";
    return start + std::string(size - start.size() - end.size(), 'a') + end;
}

class ServerRoutes : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(accounts.open(data.path()));
        ASSERT_TRUE(database.open(data.path(server::Accounts::kFileName)));
    }

    std::int64_t rowsOf(const std::string& table, const std::string& uid) {
        std::int64_t rows = -1;
        database.query(fmt::format("SELECT count(*) FROM {} WHERE uid = ?", table), {uid},
                       [&](const engine::Database::Row& row) { rows = row.integer(0); });
        return rows;
    }

    const support::TempDir data;
    server::Accounts accounts;
    const server::Shelf shelf{data.path()};
    const server::Routes routes{"http://127.0.0.1/", accounts, shelf};
    engine::Database database;
};

TEST_F(ServerRoutes, AnswersBusyOnlyForACallThatStoredNothing) {
    const struct {
        const char* path;
        const char* table;
        const char* afterUid;
    } calls[] = {
        {kRegisterPath, "users", "&uinfo={}"},
        {kPushPath, "saves", "&udata={}"},
        {kRecordPath, "level_records", "&version=1&sub_version=2&levelInfo={}"},
    };
    for (const auto& [path, table, afterUid] : calls) {
        SCOPED_TRACE(path);
        int busy = 0;
        int answered = 0;
        // The budget holds the form, and from none of the room for its answer to all of it.
        for (std::size_t room = 0; room < kAmpleForAnswer; ++room) {
            const std::string uid = fmt::format("u{:03}", room);
            const std::string form = fmt::format("uid={}{}", uid, afterUid);
            server::Budget budget(form.size() + room);
            server::Budget::Share held(budget);
            const server::Answer answer = routes.answer({"POST", path, kFormType}, form, held);
            if (answer.status == kUnavailable) {
                ++busy;
                EXPECT_EQ(rowsOf(table, uid), 0) << room << " bytes for the answer";
            } else {
                ++answered;
                EXPECT_EQ(answer.status, kOk);
                EXPECT_EQ(rowsOf(table, uid), 1) << room << " bytes for the answer";
            }
        }
        EXPECT_GT(busy, 0);
        EXPECT_GT(answered, 0);
    }
}

/// The whole body of an answer, its pieces one after another as a connection takes them; nothing if one could not be
/// made.
std::optional<std::string> bodyOf(const server::Answer& answer) {
    if (!answer.pieces) return answer.body.c_str();
    std::string body;
    while (answer.pieces->hasMore()) {
        const auto piece = answer.pieces->next();
        if (!piece) return std::nullopt;
        body += *piece;
    }
    return body;
}

std::string pulledReply(std::string_view json) {
    return fmt::format(R"({{"status":1,"error":"","data":{}}})", json);
}

TEST_F(ServerRoutes, PullsASaveWholeInPiecesThatTakeTheBudgetOnlyAsTheClientTakesThem) {
    // Forms whose replies end about the first piece's end, at 64 kB, up to the largest save.
    const std::size_t sizes[] = {100, 65'500, 65'520, 65'530, 65'540, 65'560, kLargeSave, server::kLargestRequest};
    // A budget that has not room for the save, and one that has ample.
    const std::size_t budgets[] = {kLargeSave / 4, server::Budget::kTotal};
    for (const std::size_t size : sizes) {
        const std::string uid = fmt::format("sized{}", size);
        const std::string form = saveForm(uid, size);
        const std::string json = form.substr(form.find('{'));
        server::Budget pushes;
        server::Budget::Share forPush(pushes);
        ASSERT_EQ(routes.answer({"POST", kPushPath, kFormType}, form, forPush).status, kOk);
        for (const std::size_t total : budgets) {
            SCOPED_TRACE(fmt::format("a save of {} bytes, a budget of {}", json.size(), total));
            server::Budget budget(total);
            server::Budget::Share held(budget);
            const server::Answer answer = routes.answer({"POST", kPullPath, kFormType}, "uid=" + uid, held);
            ASSERT_EQ(answer.status, kOk);
            // A client that reads nothing holds the first piece's room alone, not the save's.
            EXPECT_LE(held.held(), kFirstPieceRoom);
            EXPECT_EQ(bodyOf(answer), pulledReply(json));
        }
    }
}

}  // namespace
