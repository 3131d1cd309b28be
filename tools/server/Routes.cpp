#include "server/Routes.h"

#include <fmt/core.h>
#include <httplib.h>

#include "engine/io/Json.h"
#include "server/Accounts.h"
#include "server/Shelf.h"

namespace server {
namespace {

namespace json = engine::json;

constexpr auto kJsonType = "application/json";
constexpr int kHttpServerError = 500;

enum class Status { Ok = 1, BadRequest = -1001, NoSave = -1002, AlreadyRegistered = -1003, StorageFailed = -1004 };

struct Reply {
    Status status = Status::Ok;
    std::string error;
    std::string data = "null";
};

const Reply kBadRequest{Status::BadRequest, "a field is missing or malformed"};
const Reply kStorageFailed{Status::StorageFailed, "the database failed"};

class Form {
public:
    explicit Form(const std::string& body) { httplib::detail::parse_query_text(body, fields_); }

    std::string operator[](const std::string& name) const {
        const auto found = fields_.find(name);
        return found == fields_.end() ? "" : found->second;
    }

private:
    httplib::Params fields_;
};

Reply registerUser(Accounts& accounts, const Form& form) {
    if (form["uid"].empty()) return kBadRequest;
    const auto result = accounts.registerUser(form["uid"], form["uinfo"]);
    if (result == Accounts::Registration::Failed) return kStorageFailed;
    return result == Accounts::Registration::New ? Reply{} : Reply{Status::AlreadyRegistered, "already registered"};
}

Reply storeSave(Accounts& accounts, const Form& form) {
    if (form["uid"].empty() || !json::parseObject(form["udata"])) return kBadRequest;
    return accounts.storeSave(form["uid"], form["udata"]) ? Reply{} : kStorageFailed;
}

Reply pullSave(Accounts& accounts, const Form& form) {
    const auto save = accounts.findSave(form["uid"]);
    if (!save) return kStorageFailed;
    return save->empty() ? Reply{Status::NoSave, "no save"} : Reply{.data = *save};
}

Reply recordLevel(Accounts& accounts, const Form& form) {
    if (form["uid"].empty() || !json::parse(form["levelInfo"])) return kBadRequest;
    const bool ok = accounts.addLevelRecord({form["uid"], form["version"], form["sub_version"], form["levelInfo"]});
    return ok ? Reply{} : kStorageFailed;
}

void onPost(httplib::Server& server, const char* path, std::function<Reply(const Form&)> answer) {
    // We read the body ourselves, because the library refuses to decode a form of more than 8 kB.
    server.Post(path, [answer](const auto&, httplib::Response& response, const httplib::ContentReader& read) {
        std::string body;
        const bool isWhole = read([&](const char* bytes, std::size_t count) {
            body.append(bytes, count);
            return true;
        });
        const Reply reply = isWhole ? answer(Form(body)) : kBadRequest;
        // The game takes any envelope without data for "no save yet", and would then push over the one we have.
        if (reply.status == Status::StorageFailed) response.status = kHttpServerError;
        response.set_content(fmt::format(R"({{"status":{},"error":{},"data":{}}})", static_cast<int>(reply.status),
                                         json::quote(reply.error), reply.data),
                             kJsonType);
    });
}

}  // namespace

void addRoutes(httplib::Server& server, const std::string& root, Accounts& accounts, const Shelf& shelf) {
    onPost(server, "/api/Index/setUserInfo", std::bind_front(registerUser, std::ref(accounts)));
    onPost(server, "/api/Index/setUserData", std::bind_front(storeSave, std::ref(accounts)));
    onPost(server, "/api/Index/getUserData", std::bind_front(pullSave, std::ref(accounts)));
    onPost(server, "/api/Dot/LevelCountUseLevelInfo", std::bind_front(recordLevel, std::ref(accounts)));
    onPost(server, "/api/Active/getActiveInfo", [&shelf, root](auto&) { return Reply{.data = shelf.packs(root)}; });
    onPost(server, "/api/Gamefile/getLevelFileAll",
           [&shelf, root](auto&) { return Reply{.data = shelf.levels(root)}; });
    // Every caller is on this machine, which is in no country that we could tell.
    server.Get("/api/Index/getCountryCode", [](const auto&, httplib::Response& response) {
        response.set_content(R"({"countryCode":"WW"})", kJsonType);
    });
}

}  // namespace server
