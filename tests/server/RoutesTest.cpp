#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdint>
#include <string>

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

}  // namespace
