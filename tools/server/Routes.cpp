#include "server/Routes.h"

#include <fmt/core.h>
#include <utf8cpp/utf8.h>

#include <algorithm>
#include <map>
#include <utility>

#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "server/Accounts.h"
#include "server/JsonCheck.h"
#include "server/Shelf.h"

namespace server {
namespace {

namespace json = engine::json;
using namespace httpStatus;

constexpr auto kJsonType = "application/json";
constexpr auto kGet = "GET";
constexpr auto kHead = "HEAD";
constexpr auto kPost = "POST";
constexpr auto kFileMethods = "GET, HEAD";
constexpr std::string_view kMultipartType = "multipart/form-data";
constexpr auto kCountryPath = "/api/Index/getCountryCode";

/// Ample for the ids that a store or a login gives, and for the game's few fields about its player.
constexpr std::size_t kLongestUserId = 128;
constexpr std::size_t kLongestUserInfo = 4096;

enum class Status { Ok = 1, BadRequest = -1001, NoSave = -1002, AlreadyRegistered = -1003, StorageFailed = -1004 };

}  // namespace

struct Routes::Reply {
    Status status = Status::Ok;
    std::string error;
    std::string data = "null";
};

namespace {

int hexDigit(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    return -1;
}

/// Percent escapes decoded, and "+" too if it stands for a space. An escape that is not one stays as it was.
std::string decode(std::string_view text, bool plusIsSpace) {
    std::string decoded;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const bool isEscape =
            text[at] == '%' && at + 2 < text.size() && hexDigit(text[at + 1]) >= 0 && hexDigit(text[at + 2]) >= 0;
        if (isEscape) {
            decoded += static_cast<char>(hexDigit(text[at + 1]) * 16 + hexDigit(text[at + 2]));
            at += 2;
        } else {
            decoded += plusIsSpace && text[at] == '+' ? ' ' : text[at];
        }
    }
    return decoded;
}

/// Text that we can store and give back inside JSON: UTF-8, and no NUL, which would cut it short in C.
bool isCleanText(const std::string& text, std::size_t longest = kLargestRequest) {
    return text.size() <= longest && text.find('\0') == std::string::npos && utf8::is_valid(text.begin(), text.end());
}

bool isUserId(const std::string& text) {
    return !text.empty() && isCleanText(text, kLongestUserId);
}

/// The save goes back to the game as it came, inside our reply.
bool isSave(const std::string& text) {
    return isCleanJson(text, JsonRoot::Object);
}

std::string_view pathOf(std::string_view target) {
    return target.substr(0, target.find('?'));
}

std::string contentTypeOf(const std::string& file) {
    if (file.ends_with(".png")) return "image/png";
    if (file.ends_with(".json")) return kJsonType;
    return "application/octet-stream";
}

}  // namespace

/// A form's fields, decoded. Where a name comes twice, the first counts.
class Routes::Form {
public:
    explicit Form(std::string_view body) {
        while (!body.empty()) {
            const std::string_view field = body.substr(0, body.find('&'));
            body.remove_prefix(std::min(body.size(), field.size() + 1));
            const auto equals = field.find('=');
            const std::string_view value = equals == std::string_view::npos ? "" : field.substr(equals + 1);
            fields_.emplace(decode(field.substr(0, equals), true), decode(value, true));
        }
    }

    std::string operator[](const std::string& name) const {
        const auto found = fields_.find(name);
        return found == fields_.end() ? "" : found->second;
    }

private:
    std::map<std::string, std::string> fields_;
};

Routes::Reply Routes::refusal() {
    return {Status::BadRequest, "a field is missing or malformed"};
}

Routes::Reply Routes::storageFailure() {
    return {Status::StorageFailed, "the database failed"};
}

Answer Routes::envelope(const Reply& reply, int status) {
    // The game takes any envelope without data for "no save yet", and would then push over the one we have.
    if (reply.status == Status::StorageFailed) status = kServerError;
    return {status, kJsonType,
            fmt::format(R"({{"status":{},"error":{},"data":{}}})", static_cast<int>(reply.status),
                        json::quote(reply.error), reply.data)};
}

Routes::Routes(std::string root, Accounts& accounts, const Shelf& shelf)
    : root_(std::move(root)), accounts_(accounts), shelf_(shelf) {}

const Routes::Call* Routes::callFor(std::string_view path) {
    static const std::pair<std::string_view, Call> kCalls[] = {
        {"/api/Index/setUserInfo", &Routes::registerUser}, {"/api/Index/setUserData", &Routes::storeSave},
        {"/api/Index/getUserData", &Routes::pullSave},     {"/api/Dot/LevelCountUseLevelInfo", &Routes::recordLevel},
        {"/api/Active/getActiveInfo", &Routes::listPacks}, {"/api/Gamefile/getLevelFileAll", &Routes::listLevels},
    };
    const auto found = std::ranges::find(kCalls, path, &std::pair<std::string_view, Call>::first);
    return found == std::end(kCalls) ? nullptr : &found->second;
}

std::optional<Answer> Routes::answerHead(const Head& head) const {
    // The path is decoded whole, so that a NUL in it stays in it and names no file.
    const std::string path = decode(pathOf(head.target), false);
    if (head.method == kGet || head.method == kHead) return answerGet(path);
    if (head.method != kPost) return Answer{.status = kMethodNotAllowed, .allowedMethods = allowedAt(path)};
    if (!callFor(path)) return Answer{.status = kNotFound};
    if (head.contentType.starts_with(kMultipartType)) return envelope(refusal(), kBadRequest);
    return std::nullopt;
}

Answer Routes::answer(const Head& head, std::string_view form) const {
    const Call* call = callFor(decode(pathOf(head.target), false));
    if (!call) return {.status = kNotFound};
    return envelope((this->**call)(Form(form)));
}

std::string Routes::allowedAt(std::string_view path) {
    return callFor(path) ? kPost : kFileMethods;
}

Answer Routes::refuseBody(int status) {
    return envelope(refusal(), status);
}

Answer Routes::answerGet(const std::string& path) const {
    // Every caller is on this machine, which is in no country that we could tell.
    if (path == kCountryPath) return {kOk, kJsonType, R"({"countryCode":"WW"})"};
    const auto file = shelf_.file(path);
    const auto bytes = file ? engine::readFile(*file) : std::nullopt;
    if (!bytes) return {.status = kNotFound};
    return {kOk, contentTypeOf(*file), *bytes};
}

Routes::Reply Routes::registerUser(const Form& form) const {
    if (!isUserId(form["uid"]) || !isCleanText(form["uinfo"], kLongestUserInfo)) return refusal();
    const auto result = accounts_.registerUser(form["uid"], form["uinfo"]);
    if (result == Accounts::Registration::Failed) return storageFailure();
    return result == Accounts::Registration::New ? Reply{} : Reply{Status::AlreadyRegistered, "already registered"};
}

Routes::Reply Routes::storeSave(const Form& form) const {
    if (!isUserId(form["uid"]) || !isSave(form["udata"])) return refusal();
    return accounts_.storeSave(form["uid"], form["udata"]) ? Reply{} : storageFailure();
}

Routes::Reply Routes::pullSave(const Form& form) const {
    const auto save = accounts_.findSave(form["uid"]);
    if (!save) return storageFailure();
    return save->empty() ? Reply{Status::NoSave, "no save"} : Reply{.data = *save};
}

Routes::Reply Routes::recordLevel(const Form& form) const {
    const Accounts::LevelRecord record{form["uid"], form["version"], form["sub_version"], form["levelInfo"]};
    const bool isClean = isUserId(record.userId) && isCleanText(record.version) && isCleanText(record.levelVersion) &&
                         isCleanJson(record.json, JsonRoot::AnyValue);
    if (!isClean) return refusal();
    return accounts_.addLevelRecord(record) ? Reply{} : storageFailure();
}

Routes::Reply Routes::listPacks(const Form&) const {
    return {.data = shelf_.packs(root_)};
}

Routes::Reply Routes::listLevels(const Form&) const {
    return {.data = shelf_.levels(root_)};
}

}  // namespace server
