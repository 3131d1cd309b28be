#pragma once

/// Starts the exchange with the cloud when the player has logged in, or tells the waiting form, through the flags of
/// `GameData`, that the login failed.
class FBLogic {
public:
    /// Becomes the handler of the host's social results.
    static void init();
};
