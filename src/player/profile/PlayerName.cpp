/*
 * Chooses the name and the id that the screens show, each from an outside source first and from
 * the profile otherwise. Both may make up a nickname and save it, so the profile has to be loaded
 * before either is called.
 */
#include "player/profile/PlayerName.h"

#include <algorithm>

#include "common/Tools.h"
#include "component/Tools.h"
#include "engine/base/Random.h"
#include "host/KivoSDK.h"
#include "player/cloud/DataServerManager.h"
#include "player/profile/UserManager.h"

namespace playerName {
namespace {

constexpr int kLongestText = 10;
constexpr std::string_view kNamePrefix = "player";
/// A made-up name ends in a number from this to just below twice this.
constexpr int kLeastNameNumber = 100000;

const std::string& nickname() {
    UserManager& user = UserManager::instance();
    if (user.extendRef().nickName.empty()) {
        // The random part runs from 0 to 99999, so the number always has six digits.
        const int number = kLeastNameNumber + engine::Random::outcomes().below(kLeastNameNumber);
        user.setNickName(std::string(kNamePrefix) + std::to_string(number));
    }
    return user.extendRef().nickName;
}

}  // namespace

std::string toShow() {
    const std::string& own = nickname();
    const std::string& social = zun::DataServerManager::instance().social().name;
    return zun::DataServerManager::formatNickname(KivoSDK::isLogin() && !social.empty() ? social : own, kLongestText);
}

std::string idToShow() {
    const std::string hostId = KivoSDK::getConfig(HostSetting::UserId);
    if (!hostId.empty()) return Tools::simplifyString(hostId, kLongestText);

    UserManager& user = UserManager::instance();
    // A saved id of 0 means that none has been set yet.
    if (user.extendRef().userUUID != 0) return std::to_string(user.extendRef().userUUID);

    const std::string& name = nickname();
    // "player123456" gives "123456". The smaller of the two sizes keeps `substr` from throwing
    // when the name is shorter than the prefix.
    std::string number = name.substr(std::min(kNamePrefix.size(), name.size()));
    user.setUserUUID(cc::Tools::toInt(number));
    return number;
}

}  // namespace playerName
