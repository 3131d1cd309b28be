#pragma once

/// Replaces packaged levels with the newer files that the web service lists. They are kept in memory only, and fetched
/// again at every launch. Whatever fails, or is not a sound level, leaves the packaged level in place.
class DownloadLogic {
public:
    /// Asks for the list. The levels arrive later, in any order.
    static void init();
};
