#include <fmt/core.h>
#include <gmock/gmock.h>
#include <malloc.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/io/Database.h"
#include "server/Accounts.h"
#include "server/Budget.h"
#include "server/MappedBlocks.h"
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

/// What the allocator holds for the program: in its heaps, and in the blocks that it maps for itself.
std::size_t allocatorHolds() {
    const struct mallinfo2 figures = mallinfo2();
    return figures.uordblks + figures.hblkhd;
}

/// Of the pages that hold [`start`, `start` + `size`), how many there are and how many the process has mapped, as the
/// system tells.
struct Pages {
    std::size_t total = 0;
    std::size_t mapped = 0;
};

Pages pagesHolding(const void* start, std::size_t size) {
    const auto pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto end = reinterpret_cast<std::uintptr_t>(start) + size;
    Pages pages;
    for (std::uintptr_t page = reinterpret_cast<std::uintptr_t>(start) / pageSize * pageSize; page < end;
         page += pageSize) {
        unsigned char isResident = 0;
        ++pages.total;
        if (mincore(reinterpret_cast<void*>(page), pageSize, &isResident) == 0 || errno != ENOMEM) ++pages.mapped;
    }
    return pages;
}

/// The page faults that this thread takes for `work`, that need no reading from a disk.
template <class Work>
long faultsOf(const Work& work) {
    rusage before{};
    getrusage(RUSAGE_THREAD, &before);
    work();
    rusage after{};
    getrusage(RUSAGE_THREAD, &after);
    return after.ru_minflt - before.ru_minflt;
}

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

TEST_F(ServerRoutes, GivesALargeAnswerAMappingOfItsOwnThatTheNextPullTakesAndThatGoesBackOnceTheLoadIsOver) {
    // An answer lives until its client reads it. In the heap, one that a client never reads would hold the heap up
    // around the short-lived blocks of the calls made meanwhile.
    server::Budget::giveFreedMemoryBack();
    server::Budget budget;
    server::Budget::Share held(budget);
    ASSERT_EQ(routes.answer({"POST", kPushPath, kFormType}, saveForm("large", kLargeSave), held).status, kOk);
    const server::Head pull{"POST", kPullPath, kFormType};
    const std::string form = "uid=large";
    // A first pull leaves the database's cache as warm as it will be.
    ASSERT_EQ(routes.answer(pull, form, held).status, kOk);
    // What a pull costs in faults where its answer has a fresh mapping, whose pages fault in as the answer fills them.
    server::mappedBlocks::clearShelf();
    const long freshFaults = faultsOf([&] { ASSERT_EQ(routes.answer(pull, form, held).status, kOk); });

    const std::size_t heldBefore = allocatorHolds();
    const char* start = nullptr;
    std::size_t size = 0;
    {
        const server::Answer answer = routes.answer(pull, form, held);
        ASSERT_EQ(answer.status, kOk);
        ASSERT_GT(answer.body.size(), kLargeSave);
        start = answer.body.data();
        size = answer.body.size();
        EXPECT_LT(allocatorHolds(), heldBefore + kLargeSave / 2) << "the allocator holds the answer";
        const Pages whileHeld = pagesHolding(start, size);
        EXPECT_EQ(whileHeld.mapped, whileHeld.total);
    }
    // Freed, it waits for the next pull of the same save, which takes it as it is instead of new memory.
    const Pages whileShelved = pagesHolding(start, size);
    EXPECT_EQ(whileShelved.mapped, whileShelved.total) << "a freed answer went back to the system at once";
    {
        // A fresh mapping may come at the same address, but not with the pages that the freed block has.
        std::optional<server::Answer> again;
        const long faults = faultsOf([&] { again = routes.answer(pull, form, held); });
        EXPECT_EQ(again->body.data(), start) << "the next pull mapped memory of its own";
        EXPECT_LT(faults + static_cast<long>(whileShelved.total / 2), freshFaults)
            << "the next pull filled memory of its own";
    }
    EXPECT_LE(server::mappedBlocks::shelved(), server::mappedBlocks::kShelfCapacity);
    server::Budget::giveFreedMemoryBack();
    EXPECT_EQ(server::mappedBlocks::shelved(), 0);
    EXPECT_EQ(pagesHolding(start, size).mapped, 0) << "the answer's memory was not given back once the load was over";
}

}  // namespace
