#include "player/offers/ExtraManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <span>

#include "common/Tools.h"
#include "common/tables/Lookup.h"
#include "component/Tools.h"
#include "component/web/ServerData.h"
#include "engine/base/Log.h"
#include "engine/base/Post.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Json.h"
#include "engine/io/SavedValues.h"
#include "engine/io/TextValue.h"
#include "engine/net/Url.h"
#include "engine/render/TextureCache.h"
#include "host/KivoSDK.h"
#include "player/GameData.h"
#include "player/web/WebService.h"

namespace {

namespace json = engine::json;
using PayInfo = ExtraManager::PayInfo;

constexpr auto kListPath = "/api/Active/getActiveInfo";
/// Holds "spring12-true,autumn13-true,".
constexpr auto kBoughtKey = "PAYINFOSAVE";
/// Holds the packs that were asked for and are not paid yet, by id, each id's in the order of their last taps, with a
/// mark on those whose last answer was "cancelled":
/// {"201":[{"key":"harvest201","goods":[[0,60]],"cancelled":true},{"key":"winter201","goods":[[0,5]]}]}. Older
/// versions held one pack an id, as the object itself, and marked none: {"201":{"key":"harvest201","goods":[[0,60]]}}.
constexpr auto kHeldKey = "PackGoodsHeldForPurchase";
constexpr auto kCancelledMark = "cancelled";

struct HeldPack {
    PayInfo pack;
    /// The store's last answer to it was "cancelled". Until it answers a tap, it has given none.
    bool cancelled = false;
};
/// In the order of their last taps.
using HeldPacks = std::vector<HeldPack>;

std::string savedForm(std::string_view key) {
    return webService::escape(key, "-,");
}

std::string picturePath(const PayInfo& pack) {
    return webService::picturePath(fmt::format("{}_{}", pack.key, static_cast<int>(pack.id)));
}

std::string textureName(const PayInfo& pack) {
    return fmt::format("{}{}", pack.key, static_cast<int>(pack.id));
}

/// "2025/3/15", or "2025/3/15 08:00:00". 0 for anything else.
int dayNumberOf(std::string_view dateAndTime) {
    constexpr int kFirstYear = 1900;
    constexpr int kLastYear = 9999;
    constexpr int kLastDay = 9999;

    const auto words = Tools::componentsSeparatedByString(dateAndTime, ' ');
    const auto date = Tools::componentsSeparatedByString(words.empty() ? "" : words.front(), '/');
    if (date.size() < 3) return 0;
    return Tools::getDayNumber(std::clamp(cc::Tools::toInt(date[0]), kFirstYear, kLastYear), cc::Tools::toInt(date[1]),
                               std::min(cc::Tools::toInt(date[2]), kLastDay));
}

bool hasTexts(const json::Value& object, std::initializer_list<std::string_view> names) {
    return std::ranges::all_of(names, [&](std::string_view name) { return json::get(object, name).IsString(); });
}

/// The service sends its numbers as text.
int numberIn(const json::Value& object, std::string_view name) {
    return cc::Tools::toInt(json::getString(object, name));
}

std::optional<PayInfo> readPack(const json::Value& entry) {
    if (!hasTexts(entry, {"cgid", "imgurl", "saedate", "atitle"}) || !json::findArray(entry, "goods")) return {};

    const int id = numberIn(entry, "cgid");
    PayInfo pack{.key = json::getString(entry, "atitle") + std::to_string(id),
                 .id = static_cast<PayType>(id),
                 .pictureUrl = json::getString(entry, "imgurl")};
    for (const json::Value& goods : json::getElements(entry, "goods")) {
        if (hasTexts(goods, {"goods_id", "goods_num"}))
            pack.goods.push_back({static_cast<ItemType>(numberIn(goods, "goods_id")), numberIn(goods, "goods_num")});
    }
    if (const auto dates = Tools::componentsSeparatedByString(json::getString(entry, "saedate"), '-');
        dates.size() >= 2) {
        pack.startDay = dayNumberOf(dates[0]);
        pack.endDay = dayNumberOf(dates[1]);
    }
    return pack;
}

/// Nothing if any of them is damaged: the pack is then paid as a list names it.
std::optional<std::vector<RewardInfo>> heldGoodsIn(const json::Value& held) {
    if (!json::findArray(held, "goods")) return std::nullopt;
    std::vector<RewardInfo> goods;
    for (const json::Value& entry : json::getElements(held, "goods")) {
        const auto idAndCount = json::elements(entry);
        if (idAndCount.size() != 2 || !idAndCount[0].IsInt() || !idAndCount[1].IsInt() || idAndCount[1].GetInt() < 0)
            return std::nullopt;
        goods.push_back({static_cast<ItemType>(idAndCount[0].GetInt()), idAndCount[1].GetInt()});
    }
    return goods;
}

std::optional<HeldPack> readHeldPack(int id, const json::Value& held) {
    const json::Value* key = json::find(held, "key");
    auto goods = heldGoodsIn(held);
    if (!key || !key->IsString() || !goods) return std::nullopt;
    const json::Value* cancelled = json::find(held, kCancelledMark);
    return HeldPack{
        .pack = PayInfo{.key = json::asString(*key), .id = static_cast<PayType>(id), .goods = std::move(*goods)},
        .cancelled = cancelled && cancelled->IsBool() && cancelled->GetBool()};
}

/// The holds of one id: an array of them, or one alone as older versions saved it.
std::span<const json::Value> holdsIn(const json::Value::Member& member) {
    return member.value.IsArray() ? json::elements(member.value) : std::span(&member.value, 1);
}

void readHeldPacksOf(const json::Value::Member& member, HeldPacks& packs) {
    const std::optional<int> id = engine::parseNumber<int>(json::asString(member.name));
    if (!id) return engine::logWarning("skipped a damaged entry of {}", kHeldKey);
    for (const json::Value& held : holdsIn(member)) {
        if (auto hold = readHeldPack(*id, held)) {
            packs.push_back(std::move(*hold));
        } else {
            engine::logWarning("skipped a damaged entry of {}", kHeldKey);
        }
    }
}

HeldPacks readHeldPacks() {
    HeldPacks packs;
    const std::string text = engine::SavedValues::instance().getString(kHeldKey);
    if (text.empty()) return packs;
    const auto root = json::parseObject(text);
    if (!root) {
        engine::logWarning("skipped the damaged value of {}", kHeldKey);
        return packs;
    }
    for (const json::Value::Member& member : json::members(*root)) readHeldPacksOf(member, packs);
    return packs;
}

std::string heldForm(const HeldPack& held) {
    std::vector<std::string> goods;
    for (const auto& [item, count] : held.pack.goods)
        goods.push_back(fmt::format("[{},{}]", static_cast<int>(item), count));
    const std::string mark = held.cancelled ? fmt::format(R"(,"{}":true)", kCancelledMark) : "";
    return fmt::format(R"({{"key":{},"goods":[{}]{}}})", json::quote(held.pack.key), fmt::join(goods, ","), mark);
}

void saveHeldPacks(const HeldPacks& packs) {
    std::map<PayType, std::vector<std::string>> byId;
    for (const HeldPack& held : packs) byId[held.pack.id].push_back(heldForm(held));
    std::vector<std::string> entries;
    for (const auto& [id, holds] : byId)
        entries.push_back(fmt::format(R"("{}":[{}])", static_cast<int>(id), fmt::join(holds, ",")));
    engine::SavedValues::instance().setString(kHeldKey, fmt::format("{{{}}}", fmt::join(entries, ",")));
}

/// A pack tapped again before its "paid" is the same purchase.
bool isSamePack(const PayInfo& one, const PayInfo& other) {
    return one.id == other.id && one.key == other.key && one.goods == other.goods;
}

/// The last tapped of an id's holds that `matches`, or nothing.
HeldPack* newestHold(HeldPacks& held, PayType id, const std::function<bool(const HeldPack&)>& matches) {
    const auto newest = std::find_if(held.rbegin(), held.rend(),
                                     [&](const HeldPack& hold) { return hold.pack.id == id && matches(hold); });
    return newest == held.rend() ? nullptr : &*newest;
}

}  // namespace

void ExtraManager::loadAllExtaData() {
    load();
    engine::FormBody form;
    form.add("appid", KivoSDK::getConfig(HostSetting::AppId))
        .add("lid", static_cast<int>(cc::LanguageID::Default))
        .add("version", GameData::instance().version);
    webService::post(kListPath, form.text(), [](const std::string& body) { instance().prasePayInfo(body); });
}

void ExtraManager::prasePayInfo(std::string_view body) {
    const auto reply = json::parseObject(body);
    if (!reply || !json::has(*reply, "data")) return;

    for (const auto& [name, entry] : json::getMembers(*reply, "data")) {
        if (const auto pack = readPack(entry)) packs_.try_emplace(pack->id, *pack);
    }
    engine::post([] { instance().downloadPictures(); });
    if (onPacksArrived) onPacksArrived();
}

bool ExtraManager::checkIsCanBeBuy(const PayInfo& pack) const {
    const int today = Tools::getDayNumber();
    const bool* bought = zun::findValue(bought_, savedForm(pack.key));
    return today >= pack.startDay && today <= pack.endDay && !(bought && *bought);
}

const PayInfo* ExtraManager::firstOnSale() const {
    for (const auto& [id, pack] : packs_) {
        // A first day that could not be read may well lie ahead.
        if (pack.startDay != 0 && checkIsCanBeBuy(pack)) return &pack;
    }
    return nullptr;
}

void ExtraManager::buyCompleteFunc(const std::string& key) {
    bought_[savedForm(key)] = true;
    save();
}

void ExtraManager::holdForPurchase(const PayInfo& pack) {
    // A pack tapped again is the same purchase, and now the newest of its id: the one that a "paid" most likely
    // answers, ahead of another season's pack tapped in between.
    HeldPacks held = readHeldPacks();
    std::erase_if(held, [&](const HeldPack& hold) { return isSamePack(hold.pack, pack); });
    held.push_back({.pack = PayInfo{.key = pack.key, .id = pack.id, .goods = pack.goods}});
    saveHeldPacks(held);
}

void ExtraManager::noteAnswer(PayType id, PayStatus status) {
    HeldPacks held = readHeldPacks();
    HeldPack* answered = newestHold(held, id, [](const HeldPack&) { return true; });
    const bool cancelled = status == PayStatus::Cancelled;
    if (!answered || answered->cancelled == cancelled) return;
    answered->cancelled = cancelled;
    saveHeldPacks(held);
}

std::optional<PayInfo> ExtraManager::packPaidFor(PayType id) const {
    // The newest first: a "paid" most likely answers the last tap, unless the store cancelled that and another still
    // waits on it. An older season's pack is paid by a "paid" that comes with no newer one of its id held.
    HeldPacks held = readHeldPacks();
    if (const HeldPack* waiting = newestHold(held, id, [](const HeldPack& hold) { return !hold.cancelled; }))
        return waiting->pack;
    if (const HeldPack* newest = newestHold(held, id, [](const HeldPack&) { return true; })) return newest->pack;
    if (const PayInfo* listed = zun::findValue(packs_, id)) return *listed;
    return std::nullopt;
}

void ExtraManager::releaseHold(const PayInfo& pack) {
    HeldPacks held = readHeldPacks();
    const auto paid = std::ranges::find_if(held, [&](const HeldPack& hold) { return isSamePack(hold.pack, pack); });
    if (paid == held.end()) return;
    held.erase(paid);
    saveHeldPacks(held);
}

engine::Texture* ExtraManager::pictureOf(const PayInfo& pack) {
    auto& textures = engine::TextureCache::instance();
    if (engine::Texture* downloaded = textures.getTextureForKey(textureName(pack))) return downloaded;
    const std::string path = picturePath(pack);
    return engine::FileSystem::instance().exists(path) ? textures.addImage(path) : nullptr;
}

void ExtraManager::load() {
    const std::string text = engine::SavedValues::instance().getString(kBoughtKey);
    for (const std::string& entry : Tools::componentsSeparatedByString(text, ',')) {
        if (const auto parts = Tools::componentsSeparatedByString(entry, '-'); parts.size() >= 2) {
            bought_.try_emplace(parts[0], parts[1] != "0" && parts[1] != "false");
        } else {
            engine::logWarning("skipped a damaged entry of {}", kBoughtKey);
        }
    }
}

void ExtraManager::save() const {
    std::string text;
    for (const auto& [key, isBought] : bought_) text += fmt::format("{}-{},", key, isBought);
    engine::SavedValues::instance().setString(kBoughtKey, text);
}

void ExtraManager::downloadPictures() const {
    for (const auto& [id, pack] : packs_) {
        const std::string path = picturePath(pack);
        if (engine::FileSystem::instance().exists(path)) continue;
        webService::downloadPicture(pack.pictureUrl, path, [name = textureName(pack)](const std::string& bytes) {
            engine::TextureCache::instance().addEncodedImage(bytes, name);
        });
    }
}
