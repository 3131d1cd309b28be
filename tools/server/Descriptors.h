#pragma once

#include <atomic>

namespace server {

/// The file descriptors that connections and the files that they send may take: all that the process may open, but
/// a reserve. The reserve is for what is always open (the database, the port), for what a request reads on its way
/// (the list of packs, a folder), and for turning away a connection that comes when there are none left. Any thread
/// may call.
class Descriptors {
public:
    static constexpr int kReserve = 64;

    /// Its limit is the process's, as it is now.
    Descriptors();

    /// False, and nothing taken, at the limit.
    bool take();
    void giveBack() { --taken_; }

private:
    int limit_;
    std::atomic<int> taken_ = 0;
};

}  // namespace server
