/*
 * Fills the shared run-time state from the user profile and the host, and puts store prices on
 * labels. The host's price text goes through readLocalPayInfo to addLocalPrices, which parses it
 * into the map that showLocalPrice searches. A label shown before its price is known keeps its own
 * text.
 */
#include "player/GameData.h"

#include <algorithm>

#include "common/tables/Lookup.h"
#include "component/Tools.h"
#include "component/ui/labels/UILabelBase.h"
#include "engine/base/Log.h"
#include "engine/io/Json.h"
#include "host/KivoSDK.h"
#include "player/profile/UserManager.h"

namespace json = engine::json;

namespace {

constexpr int kLastMapId = 8;

}  // namespace

void GameData::loadAll() {
    const UserRef& user = UserManager::instance().userRef();
    levelId = user.getTopLevelId();
    // A profile at map 9 gives 8 here; the profile itself is not changed.
    mapId = std::min(user.mapId, kLastMapId);
    loadVersion();
    readLocalPayInfo();
}

void GameData::loadVersion() {
    // An empty answer keeps the version already held.
    if (std::string text = KivoSDK::getConfig(HostSetting::AppVersion); !text.empty()) version = std::move(text);
}

void GameData::readLocalPayInfo() {
    const std::string text = KivoSDK::getPaymentDatas();
    engine::logDebug("-----{}------", text);
    addLocalPrices(text);
}

void GameData::addLocalPrices(std::string_view text) {
    const auto prices = json::parseObject(text);
    if (!prices) return;

    for (const auto& [name, entry] : json::members(*prices)) {
        if (!entry.IsObject()) continue;
        const auto payId = static_cast<PayType>(cc::Tools::toInt(json::asString(name)));
        // try_emplace leaves an existing entry alone, so reading the prices again adds new ids but
        // updates none.
        localPrices.try_emplace(payId, LocalPrice{.price = json::getString(entry, "price"),
                                                  .amount = json::getFloat(entry, "price_amount"),
                                                  .currency = json::getString(entry, "currency")});
    }
}

void GameData::showLocalPrice(PayType payId, cc::UILabelBase* label) const {
    const LocalPrice* local = zun::findValue(localPrices, payId);
    if (label && local && !local->price.empty()) label->setString(local->price);
}
