/*
 * Turns the local profile into the JSON text of a cloud save, and such text back into a
 * `StorageDataKit`. Both directions share the member names below, so renaming one makes saves
 * already stored under the old name read as defaults. The star total is not written: reading
 * counts it again from the scores.
 */
#include "player/cloud/StorageDataKit.h"

#include <cstdint>
#include <optional>

#include "common/LevelCatalogue.h"
#include "engine/base/Log.h"
#include "engine/io/Json.h"
#include "engine/io/TextValue.h"
#include "player/profile/UserManager.h"

namespace zun {
namespace {

namespace json = engine::json;

constexpr auto kTopLevel = "UserDefault_TopLevelId";
constexpr auto kGems = "UserDefault_PrimaryCurrency";
constexpr auto kCoins = "UserDefault_SecondaryCurrency";
constexpr auto kRemoveAd = "UserDefault_isRemoveAd";
constexpr auto kFirstLogin = "UserDefault_isLoginInFBFirstTime";
constexpr auto kScores = "UserDefault_Score";
constexpr std::string_view kBoosterPrefix = "Item_";
constexpr int kBoosterIdLimit = 10064;

// 64-bit FNV-1a: a save is told from another, not kept from anyone.
constexpr std::uint64_t kFingerprintBasis = 14695981039346656037u;
constexpr std::uint64_t kFingerprintPrime = 1099511628211u;

/// Unlike `json::getInt`, this refuses a fraction.
int wholeNumber(const json::Value& save, std::string_view name) {
    // A number too large for an int fails `IsInt` as well, so 3000000000 reads as 0 and is not cut
    // down to fit.
    const json::Value& value = json::get(save, name);
    return value.IsInt() ? value.GetInt() : 0;
}

// "Item_7" gives id 7; "Item_10064" gives nothing, since the limit itself is excluded.
std::optional<ItemType> boosterNamed(std::string_view name) {
    if (!name.starts_with(kBoosterPrefix)) return {};
    const auto id = engine::parseNumber<int>(name.substr(kBoosterPrefix.size()));
    if (!id || *id < 0 || *id >= kBoosterIdLimit) return {};
    return static_cast<ItemType>(*id);
}

int starsOf(const LevelScores& scores) {
    int stars = 0;
    for (const auto& [level, score] : scores) {
        // A level that the catalogue does not know adds no stars, though its score stays in the
        // kit.
        if (const LevelMapMeta* meta = LevelCatalogue::instance().getMeta(level)) stars += meta->starsFor(score);
    }
    return stars;
}

}  // namespace

std::string buildUserDefaultInfoJson() {
    const UserManager& user = UserManager::instance();
    std::string members;
    const auto add = [&members](std::string_view name, const auto& value) {
        members += fmt::format(R"({}"{}":{})", members.empty() ? "" : ",", name, value);
    };
    // `add` writes values as they are, so text has to be quoted first, as the scores are.
    add(kTopLevel, user.topLevel());
    add(kGems, user.gems());
    add(kCoins, user.coins());
    add(kFirstLogin, user.extendRef().isLoginInFBFirstTime);
    add(kScores, json::quote(user.scoreVecDataToString()));
    for (const auto& [id, count] : user.props()) add(fmt::format("{}{}", kBoosterPrefix, static_cast<int>(id)), count);
    return "{" + members + "}";
}

StorageDataKit parseUserDefaultInfo(std::string_view text) {
    StorageDataKit kit;
    // Taken from the raw text before parsing, so even a damaged save has its own fingerprint.
    kit.fingerprint = fingerprintOf(text);
    const auto save = json::parseObject(text);
    if (!save) {
        if (!text.empty()) engine::logWarning("skipped a damaged cloud save");
        return kit;
    }
    kit.topLevelId = wholeNumber(*save, kTopLevel);
    kit.primaryCurrency = wholeNumber(*save, kGems);
    kit.secondaryCurrency = wholeNumber(*save, kCoins);
    kit.isRemoveAd = json::getBool(*save, kRemoveAd, kit.isRemoveAd);
    kit.isLoginInFBFirstTime = json::getBool(*save, kFirstLogin, kit.isLoginInFBFirstTime);
    savedList::decode(json::getString(*save, kScores), kit.scores);
    kit.totalStarCount = starsOf(kit.scores);
    for (const auto& [name, count] : json::members(*save)) {
        const auto booster = boosterNamed(json::asString(name));
        // If two members name the same booster, the first one counts.
        if (booster && count.IsInt()) kit.props.try_emplace(*booster, count.GetInt());
    }
    return kit;
}

std::string fingerprintOf(std::string_view text) {
    std::uint64_t hash = kFingerprintBasis;
    for (const char byte : text) {
        // Where `char` is signed, a byte such as 0xC3 would otherwise widen to 0xFFFFFFFFFFFFFFC3
        // and change the result between machines.
        hash ^= static_cast<unsigned char>(byte);
        hash *= kFingerprintPrime;
    }
    return fmt::format("{:016x}", hash);
}

}  // namespace zun
