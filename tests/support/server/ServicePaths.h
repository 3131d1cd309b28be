#pragma once

/// The paths of the web service's calls, as a request names them.
namespace support::service {

constexpr auto kRegisterPath = "/api/Index/setUserInfo";
constexpr auto kPullPath = "/api/Index/getUserData";
constexpr auto kPushPath = "/api/Index/setUserData";
constexpr auto kPacksPath = "/api/Active/getActiveInfo";
constexpr auto kLevelsPath = "/api/Gamefile/getLevelFileAll";
constexpr auto kRecordPath = "/api/Dot/LevelCountUseLevelInfo";
constexpr auto kCountryPath = "/api/Index/getCountryCode";

}  // namespace support::service
