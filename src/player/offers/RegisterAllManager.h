#pragma once

/// Starts the timed offers.
class RegisterAllManager {
public:
    /// Once, after the tables and the profile are loaded.
    static void loadAllManager();
};
