#include "player/segmentation/UserTagModel.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <system_error>
#include <utility>

#include "common/Time.h"
#include "engine/base/Log.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Files.h"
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
/// The saved value that holds the purchases the file may lack, as {"payRecord":[...]}, each with the number of equal
/// purchases that the history held before it, as "twinsBefore": purchases of one product in one second are equal.
/// Older versions saved no such number.
constexpr auto kUnwrittenKey = "UnwrittenPayRecord";
constexpr auto kTwinsBefore = "twinsBefore";

constexpr std::array kLists{kLaunches, kPayments, kFailRecords, kPropUses};

/// A file is taken for a history if it holds at least one of the history's members. One of another type would be
/// written over as empty, so it makes the file damaged; a value of the wrong type in a list counts as zero.
bool isHistory(const json::Value& root) {
    const json::Value* failCount = json::find(root, kFailCount);
    const auto holds = [&](const char* list) { return json::has(root, list); };
    const auto isListOrAbsent = [&](const char* list) { return !holds(list) || json::findArray(root, list); };
    const bool holdsAny = failCount || std::ranges::any_of(kLists, holds);
    const bool eachOfItsType = std::ranges::all_of(kLists, isListOrAbsent) && (!failCount || failCount->IsNumber());
    return holdsAny && eachOfItsType;
}

std::string filePath() {
    return engine::FileSystem::instance().home() + UserTagModel::kFileName;
}

/// JSON can't hold an infinity, and the writer would give up halfway through the file.
float finiteOrZero(float cash) {
    return std::isfinite(cash) ? cash : 0;
}

template <class Payment>
Payment paymentIn(const json::Value& record) {
    return {.payId = json::getInt(record, "payId"),
            .time = json::getInt(record, "payTime"),
            .cash = json::getFloat(record, "cash")};
}

template <class Payment>
std::vector<Payment> paymentsIn(const json::Value& root) {
    std::vector<Payment> payments;
    for (const auto& record : json::getElements(root, kPayments)) payments.push_back(paymentIn<Payment>(record));
    return payments;
}

template <class Unwritten>
std::vector<Unwritten> unwrittenIn(const json::Value& root) {
    std::vector<Unwritten> unwritten;
    for (const auto& record : json::getElements(root, kPayments)) {
        unwritten.push_back({.payment = paymentIn<decltype(Unwritten::payment)>(record),
                             .twinsBefore = json::getInt(record, kTwinsBefore)});
    }
    return unwritten;
}

template <class Writer, class Payment>
void writePaymentMembers(Writer& out, const Payment& payment) {
    out.Key("payId");
    out.Int(payment.payId);
    out.Key("payTime");
    out.Int(payment.time);
    out.Key("cash");
    out.Double(finiteOrZero(payment.cash));
}

/// Each entry as an object of the members that `writeMembers` writes.
template <class Writer, class Entries, class WriteMembers>
void writePayments(Writer& out, const Entries& entries, WriteMembers writeMembers) {
    out.Key(kPayments);
    out.StartArray();
    for (const auto& entry : entries) {
        out.StartObject();
        writeMembers(entry);
        out.EndObject();
    }
    out.EndArray();
}

}  // namespace

void UserTagModel::load() {
    readFile();
    takeUnwrittenPayments();
}

void UserTagModel::readFile() {
    std::error_code error;
    // A link there could hand the game another file's history, and a FIFO or a folder is not one: each is left as it
    // is, as a file that can't be read is.
    const std::optional<std::string> text = engine::readFile(filePath(), error, engine::Links::Refuse);
    if (!text && error != std::errc::no_such_file_or_directory) {
        engine::logError("cannot read {}: {}; the history is not written until it can be", kFileName, error.message());
        return leaveTheFileAlone();
    }
    if (!text) return;
    if (text->empty()) return engine::logWarning("{} is empty; the history starts again", kFileName);
    const auto root = json::parseObject(*text);
    if (!root || !isHistory(*root)) return keepTheDamagedFileAside();

    topLevelFailCount_ = json::getInt(*root, kFailCount);
    for (const auto& time : json::getElements(*root, kLaunches)) launches_.push_back(json::asInt(time));
    for (const auto& count : json::getElements(*root, kFailRecords)) failRecords_.push_back(json::asInt(count));
    payments_ = paymentsIn<Payment>(*root);
    for (const auto& use : json::getElements(*root, kPropUses)) {
        propUses_.push_back({.time = json::getInt(use, "time"), .propId = json::getInt(use, "propId")});
    }
}

void UserTagModel::keepTheDamagedFileAside() {
    const std::string copy = engine::unreadableCopyName(filePath());
    if (std::rename(filePath().c_str(), copy.c_str()) != 0) {
        engine::logError("{} is damaged, and can't be kept aside as {}: {}; the history is not written until it can be",
                         kFileName, copy, std::strerror(errno));
        return leaveTheFileAlone();
    }
    engine::logWarning("{} is damaged: it is kept as {}, and the history starts again", kFileName, copy);
}

/// Writing over a file that can't be read would lose it. Purchases wait in the save, as they do when the file can't
/// be written.
void UserTagModel::leaveTheFileAlone() {
    fileIsKept_ = true;
}

void UserTagModel::launch() {
    const int now = unixNow();
    const auto isRecent = [now](int time) { return time >= now - kLaunchMemorySeconds; };
    launches_.erase(launches_.begin(), std::find_if(launches_.begin(), launches_.end(), isRecent));
    launches_.push_back(now);
    save();
}

void UserTagModel::pay(PayType payId, float cash) {
    const Payment payment{.payId = static_cast<int>(payId), .time = unixNow(), .cash = cash};
    unwritten_.push_back({.payment = payment, .twinsBefore = twinsInHistory(payment)});
    payments_.push_back(payment);
    keepUnwrittenInTheSave();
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

/// A kill between the save's commit and the file's write, or a write that failed, left these out of the file. Each
/// write holds every payment, so a payment is there already if the file holds more of its twins than it had before it.
void UserTagModel::takeUnwrittenPayments() {
    const std::string text = engine::SavedValues::instance().getString(kUnwrittenKey);
    if (text.empty()) return;
    const auto root = json::parseObject(text);
    if (!root) return engine::logWarning("skipped the damaged value of {}", kUnwrittenKey);
    unwritten_ = unwrittenIn<Unwritten>(*root);
    for (const Unwritten& entry : unwritten_) {
        if (twinsInHistory(entry.payment) <= entry.twinsBefore) payments_.push_back(entry.payment);
    }
}

int UserTagModel::twinsInHistory(const Payment& payment) const {
    return static_cast<int>(std::ranges::count(payments_, payment));
}

void UserTagModel::keepUnwrittenInTheSave() const {
    std::string text;
    if (!unwritten_.empty()) {
        rapidjson::StringBuffer buffer;
        rapidjson::Writer out(buffer);
        out.StartObject();
        writePayments(out, unwritten_, [&](const Unwritten& entry) {
            writePaymentMembers(out, entry.payment);
            out.Key(kTwinsBefore);
            out.Int(entry.twinsBefore);
        });
        out.EndObject();
        text = buffer.GetString();
    }
    engine::SavedValues::instance().setString(kUnwrittenKey, text);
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
    const auto writePropUse = [&](const PropUse& use) {
        out.StartObject();
        member("time", use.time);
        member("propId", use.propId);
        out.EndObject();
    };

    out.StartObject();
    list(kLaunches, launches_, writeNumber);
    writePayments(out, payments_, [&](const Payment& payment) { writePaymentMembers(out, payment); });
    list(kFailRecords, failRecords_, writeNumber);
    list(kPropUses, propUses_, writePropUse);
    member(kFailCount, topLevelFailCount_);
    out.EndObject();
    return text.GetString();
}

void UserTagModel::save() {
    // The write that waits will hold this too.
    if (waitsForSave_ || fileIsKept_) return;
    if (!engine::FileSystem::instance().write(filePath(), toJson()) || unwritten_.empty()) return;
    // The file has them now.
    unwritten_.clear();
    keepUnwrittenInTheSave();
}

void UserTagModel::saveOnceTheGameIsSaved() {
    if (std::exchange(waitsForSave_, true)) return;
    engine::SavedValues::instance().whenSaved(liveness_.guard([this] {
        waitsForSave_ = false;
        save();
    }));
}
