#pragma once

#include <atomic>
#include <cstddef>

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

    /// What one request holds of the budget; it gives all of it back when it ends. One thread at a time.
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

    explicit Budget(std::size_t total = kTotal) : left_(total) {}

private:
    std::atomic<std::size_t> left_;
};

}  // namespace server
