#include "player/segmentation/UserTagModel.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "common/Time.h"
#include "engine/base/Log.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Json.h"
#include "engine/io/SavedValues.h"

namespace json = engine::json;

namespace {

constexpr int kLaunchMemorySeconds = 30 * kSecondsPerDay;
constexpr std::size_t kMostFailRecords = 6;

constexpr auto kLaunches = "launchRecord";
constexpr auto kPayments = "payRecord";
constexpr auto kFailRecords = "topLevelFailRecord";
constexpr auto kPropUses = "usePropRecord";
constexpr auto kFailCount = "topLevelFailCount";

std::string filePath() {
    return engine::FileSystem::instance().home() + UserTagModel::kFileName;
}

/// JSON can't hold an infinity, and the writer would give up halfway through the file.
float finiteOrZero(float cash) {
    return std::isfinite(cash) ? cash : 0;
}

}  // namespace

void UserTagModel::load() {
    const std::string text = engine::FileSystem::instance().readStored(filePath()).value_or("");
    if (text.empty()) return;
    const auto root = json::parseObject(text);
    if (!root) {
        engine::logWarning("{} is damaged; the history starts again", kFileName);
        return;
    }

    topLevelFailCount_ = json::getInt(*root, kFailCount);
    for (const auto& time : json::getElements(*root, kLaunches)) launches_.push_back(json::asInt(time));
    for (const auto& count : json::getElements(*root, kFailRecords)) failRecords_.push_back(json::asInt(count));
    for (const auto& payment : json::getElements(*root, kPayments)) {
        payments_.push_back({.payId = json::getInt(payment, "payId"),
                             .time = json::getInt(payment, "payTime"),
                             .cash = json::getFloat(payment, "cash")});
    }
    for (const auto& use : json::getElements(*root, kPropUses)) {
        propUses_.push_back({.time = json::getInt(use, "time"), .propId = json::getInt(use, "propId")});
    }
}

void UserTagModel::launch() {
    const int now = unixNow();
    const auto isRecent = [now](int time) { return time >= now - kLaunchMemorySeconds; };
    launches_.erase(launches_.begin(), std::find_if(launches_.begin(), launches_.end(), isRecent));
    launches_.push_back(now);
    save();
}

void UserTagModel::pay(PayType payId, float cash) {
    payments_.push_back({.payId = static_cast<int>(payId), .time = unixNow(), .cash = cash});
    saveOnceTheGameIsSaved();
}

void UserTagModel::useProp(PropId propId) {
    propUses_.push_back({.time = unixNow(), .propId = static_cast<int>(propId)});
    save();
}

void UserTagModel::failTopLevel() {
    makeRoomForFailRecord();
    if (topLevelFailCount_ < std::numeric_limits<int>::max()) ++topLevelFailCount_;
    save();
}

void UserTagModel::passTopLevel() {
    makeRoomForFailRecord();
    failRecords_.push_back(std::exchange(topLevelFailCount_, 0));
    save();
}

void UserTagModel::makeRoomForFailRecord() {
    if (failRecords_.size() < kMostFailRecords) return;
    failRecords_.erase(failRecords_.begin(), failRecords_.end() - (kMostFailRecords - 1));
}

std::string UserTagModel::toJson() const {
    rapidjson::StringBuffer text;
    rapidjson::Writer out(text);
    const auto member = [&](const char* name, int value) {
        out.Key(name);
        out.Int(value);
    };
    const auto list = [&](const char* name, const auto& entries, auto writeEntry) {
        out.Key(name);
        out.StartArray();
        for (const auto& entry : entries) writeEntry(entry);
        out.EndArray();
    };
    const auto writeNumber = [&](int number) { out.Int(number); };
    const auto writePayment = [&](const Payment& payment) {
        out.StartObject();
        member("payId", payment.payId);
        member("payTime", payment.time);
        out.Key("cash");
        out.Double(finiteOrZero(payment.cash));
        out.EndObject();
    };
    const auto writePropUse = [&](const PropUse& use) {
        out.StartObject();
        member("time", use.time);
        member("propId", use.propId);
        out.EndObject();
    };

    out.StartObject();
    list(kLaunches, launches_, writeNumber);
    list(kPayments, payments_, writePayment);
    list(kFailRecords, failRecords_, writeNumber);
    list(kPropUses, propUses_, writePropUse);
    member(kFailCount, topLevelFailCount_);
    out.EndObject();
    return text.GetString();
}

void UserTagModel::save() const {
    // The write that waits will hold this too.
    if (waitsForSave_) return;
    engine::FileSystem::instance().write(filePath(), toJson());
}

void UserTagModel::saveOnceTheGameIsSaved() {
    if (std::exchange(waitsForSave_, true)) return;
    engine::SavedValues::instance().whenSaved(liveness_.guard([this] {
        waitsForSave_ = false;
        save();
    }));
}
