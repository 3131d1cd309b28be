#include <gmock/gmock.h>

#include <algorithm>
#include <string>

#include "server/BodyRoom.h"
#include "server/Budget.h"

namespace {

using server::BodyRoom;
using server::Budget;

constexpr std::size_t kLargest = std::size_t{4} << 20;
/// What a connection reads at a time.
constexpr std::size_t kPiece = 4 * 1024;
/// A first read of a size that, doubled and doubled again, passes the largest body just before its end: the room
/// then last grows by less than twice.
constexpr std::size_t kOddFirstPiece = 15'600;

TEST(ServerBodyRoom, HoldsInTheBudgetAllThatTheBodyHoldsAsItGrows) {
    Budget budget;
    Budget::Share share(budget);
    BodyRoom room(share);
    server::BodyString body;
    for (std::size_t piece = kOddFirstPiece; body.size() < kLargest; piece = kPiece) {
        const std::size_t size = std::min(body.size() + piece, kLargest);
        ASSERT_TRUE(room.makeRoom(body, size, kLargest));
        // As the parser writes what it is given.
        body.resize(size, 'a');
        ASSERT_GE(share.held(), body.capacity()) << body.size() << " bytes";
        ASSERT_LE(body.capacity(), kLargest) << body.size() << " bytes";
    }
    room.drop(body);
    EXPECT_EQ(body.capacity(), server::BodyString().capacity());
    EXPECT_EQ(share.held(), 0);
}

}  // namespace
