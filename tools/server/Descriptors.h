#pragma once

#include <atomic>

namespace server {

/// The file descriptors that connections and the files that they send may take: all that the process may open, but
/// a reserve. The reserve is for what is always open (the database, the port) and for what a request reads on its way
/// (the list of packs, a folder). A few of the rest are for files alone, so that a request for a picture that comes
/// while connections hold all they may is still served. Any thread may call.
class Descriptors {
public:
    static constexpr int kReserve = 64;
    static constexpr int kKeptForFiles = 16;
    /// With fewer, no connection could be served.
    static constexpr int kFewestToServe = kReserve + kKeptForFiles + 1;

    /// Its limit is the process's, as it is now.
    Descriptors();

    /// What the process may open, as it is now.
    static int processLimit();

    /// False, and nothing taken, at the limit.
    bool takeForConnection() { return takeBelow(connectionLimit_); }
    bool takeForFile() { return takeBelow(fileLimit_); }
    void giveBack() { --taken_; }

private:
    bool takeBelow(int limit);

    int fileLimit_;
    int connectionLimit_;
    std::atomic<int> taken_ = 0;
};

}  // namespace server
