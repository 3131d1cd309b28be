#include "server/Routes.h"

#include <fmt/core.h>
#include <httplib.h>
#include <utf8cpp/utf8.h>

#include <algorithm>
#include <optional>
#include <string_view>

#include "engine/io/Json.h"
#include "server/Accounts.h"
#include "server/Shelf.h"

namespace server {
namespace {

namespace json = engine::json;

constexpr auto kJsonType = "application/json";
constexpr auto kAnyPath = ".*";
constexpr int kHttpBadRequest = 400;
constexpr int kHttpNotFound = 404;
constexpr int kHttpMethodNotAllowed = 405;
constexpr int kHttpTooLarge = 413;
constexpr int kHttpServerError = 500;

/// The library reads a body sent by one of these whole, chunks and all, before it finds that no route takes it.
constexpr std::string_view kMethodsWithBodiesWeDoNotTake[] = {"PUT", "PATCH", "PRI"};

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

/// The save goes back to the game as it came, inside our reply, and JSON is UTF-8 text.
bool isSave(const std::string& text) {
    return utf8::is_valid(text.begin(), text.end()) && json::parseObject(text);
}

Reply storeSave(Accounts& accounts, const Form& form) {
    if (form["uid"].empty() || !isSave(form["udata"])) return kBadRequest;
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

/// The whole body, if it is a form within our limit. Otherwise nothing, and the response has the HTTP status.
std::optional<std::string> readForm(const httplib::Request& request, httplib::Response& response,
                                    const httplib::ContentReader& read) {
    // The library hands the parts of such a body only to a reader of parts, and throws for a plain one.
    if (request.is_multipart_form_data()) {
        response.status = kHttpBadRequest;
        return std::nullopt;
    }
    std::string body;
    bool isTooLarge = false;
    // The library holds a body to its limit only where the length is given: not in chunks, nor once inflated.
    const bool isWhole = read([&](const char* bytes, std::size_t count) {
        isTooLarge = count > kLargestRequest - body.size();
        if (!isTooLarge) body.append(bytes, count);
        return !isTooLarge;
    });
    if (isTooLarge) response.status = kHttpTooLarge;
    return isWhole ? std::optional(std::move(body)) : std::nullopt;
}

void send(httplib::Response& response, const Reply& reply) {
    // The game takes any envelope without data for "no save yet", and would then push over the one we have.
    if (reply.status == Status::StorageFailed) response.status = kHttpServerError;
    response.set_content(fmt::format(R"({{"status":{},"error":{},"data":{}}})", static_cast<int>(reply.status),
                                     json::quote(reply.error), reply.data),
                         kJsonType);
}

void onPost(httplib::Server& server, const char* path, std::function<Reply(const Form&)> answer) {
    // We read the body ourselves, because the library refuses to decode a form of more than 8 kB.
    server.Post(path, [answer](const auto& request, httplib::Response& response, const httplib::ContentReader& read) {
        const auto form = readForm(request, response, read);
        send(response, form ? answer(Form(*form)) : kBadRequest);
    });
}

bool isBodyWeDoNotTake(const httplib::Request& request) {
    return std::ranges::find(kMethodsWithBodiesWeDoNotTake, request.method) != std::end(kMethodsWithBodiesWeDoNotTake);
}

/// Refuses, before any of its body is read, what would otherwise be read whole or answered with another file.
httplib::Server::HandlerResponse refuseBeforeReading(const httplib::Request& request, httplib::Response& response) {
    // The files are opened by a C string, which would end at the NUL and name another file.
    if (request.path.find('\0') != std::string::npos) {
        response.status = kHttpNotFound;
    } else if (isBodyWeDoNotTake(request)) {
        response.status = kHttpMethodNotAllowed;
    } else {
        return httplib::Server::HandlerResponse::Unhandled;
    }
    return httplib::Server::HandlerResponse::Handled;
}

}  // namespace

void addRoutes(httplib::Server& server, const std::string& root, Accounts& accounts, const Shelf& shelf) {
    server.set_pre_routing_handler(refuseBeforeReading);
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
    // Last, so that it takes only what no route above does: a body that nobody wants is left unread.
    server.Post(kAnyPath, [](const auto&, httplib::Response& response, const httplib::ContentReader&) {
        response.status = kHttpNotFound;
    });
}

}  // namespace server
