#pragma once

#include <atomic>
#include <cstddef>
#include <functional>

namespace server {

/// The memory that requests may hold at once, for their bodies, their unpacked forms and their answers, between all
/// the connections. A request that would pass it is refused rather than kept waiting, so that one that needs little
/// is never held up behind many that need much. Any thread may call.
class Budget {
public:
    static constexpr std::size_t kTotal = std::size_t{256} << 20;
    /// A part that only takes of up to kSmallTake may have, so that large requests never fill the budget for the
    /// small ones: a call of the game's, but for a save, takes a few hundred bytes.
    static constexpr std::size_t kKeptForSmall = std::size_t{16} << 20;
    static constexpr std::size_t kSmallTake = 64 * 1024;
    /// Takes of this much in all, given back, make a load that is worth the work of giving its memory back.
    static constexpr std::size_t kLoadWorthGivingBack = std::size_t{64} << 20;

    /// What one request holds of the budget; it gives all of it back when it ends. What it gives back must have been
    /// freed by then. One thread at a time.
    class Share {
    public:
        explicit Share(Budget& budget) : budget_(budget) {}
        ~Share() { giveBack(held_); }
        Share(const Share&) = delete;
        Share& operator=(const Share&) = delete;

        /// False, and nothing taken, if the budget has not that much left, or past what it keeps for small takes.
        bool take(std::size_t bytes);
        void giveBack(std::size_t bytes);
        std::size_t held() const { return held_; }

    private:
        Budget& budget_;
        std::size_t held_ = 0;
    };

    /// `whenLoadIsOver` runs once every share has given back all that it held, after takes of kLoadWorthGivingBack
    /// since it last ran, on the thread that gave back last.
    explicit Budget(std::size_t total = kTotal, std::function<void()> whenLoadIsOver = giveFreedMemoryBack);

    /// Gives what the allocator keeps of freed memory back to the system. The allocator reuses what it keeps, which
    /// spares a load the system's work of mapping fresh memory for each large block; once the load is over, the
    /// server holds about what it held before.
    static void giveFreedMemoryBack();

private:
    void giveBack(std::size_t bytes);

    const std::size_t total_;
    std::atomic<std::size_t> left_;
    std::atomic<std::size_t> takenSinceLoadWasOver_ = 0;
    std::function<void()> whenLoadIsOver_;
};

}  // namespace server
