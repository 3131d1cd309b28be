#pragma once

#include <string>

/// The settings that a host supplies.
enum class HostSetting { AppId = 1, ServerRoot = 2, CountryCode = 7, AppVersion = 9, UserId = 11 };

/// The one door to the program that hosts the game. Without a host, every question has an empty answer.
class KivoSDK {
public:
    static std::string getConfig(HostSetting /*setting*/) { return {}; }
    /// The store's local prices, as a JSON object by pay id.
    static std::string getPaymentDatas() { return "{}"; }
    /// Hands the question of quitting to the host.
    static void onQuit() {}
};
