#include "component/web/ServerFunction.h"

#include "component/web/ServerReply.h"
#include "component/web/WebSettings.h"
#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Url.h"
#include "engine/render/TextureCache.h"

namespace cc {
namespace {

namespace json = engine::json;
using engine::FormBody;
using engine::HttpResponse;
using web::kAccountFailures;
using web::ServerReply;

constexpr int kAlreadyRegistered = -1003;
/// The service's answer to a pull for a player who has never pushed.
constexpr int kNoSave = -1002;

/// Stores the country code, if the reply has one. False if the reply is not even JSON.
bool readCountryCode(const HttpResponse& response, std::string& out) {
    if (!response.succeeded()) engine::logDebug("getCountryCode failed : {}", response.error);
    if (!response.succeeded() || response.body.empty()) return true;

    json::ParseError error;
    const auto document = json::parse(response.body, &error);
    if (!document) {
        engine::logDebug("getCountryCode GetParseError {}", error.code);
        return false;
    }
    out = json::getString(*document, "countryCode", out);
    return true;
}

struct PulledSave {
    bool ok = false;
    std::string message;
    std::string data;
};

PulledSave readSave(const HttpResponse& response) {
    if (!response.succeeded()) return {false, kAccountFailures.unreachable};
    // Unlike the other calls, this one takes any 2xx for an answer.
    const ServerReply reply({.status = HttpResponse::kOk, .body = response.body}, kAccountFailures);
    if (!reply.status()) return {false, kAccountFailures.malformed};
    if (reply.status() == kNoSave) return {true, reply.message()};
    // Any other failure, such as the service's own database failing, says nothing of the save. Taken for "none", it
    // would let the next push overwrite one that is further on.
    if (!reply.ok()) return {false, reply.message()};
    if (!reply.data().IsObject()) return {false, kAccountFailures.malformed};
    return {true, reply.message(), json::toString(reply.data())};
}

}  // namespace

ServerFunction::ServerFunction() : serverRoot_(WebSettings::instance().serverRoot) {
    getCountryCode(&countryCode_, false);
}

void ServerFunction::initConfig(std::string appId, std::string uid, std::string nickName, std::string version,
                                LanguageID languageId, std::string serverRoot, bool autoRegister) {
    appId_ = std::move(appId);
    userId_ = std::move(uid);
    nickName_ = std::move(nickName);
    version_ = std::move(version);
    languageId_ = static_cast<int>(languageId);
    serverRoot_ = std::move(serverRoot);

    getCountryCode(&countryCode_, true);
    if (autoRegister && !countryCode_.empty() && !registered_) {
        registerSelf();
    } else if (autoRegister) {
        getCountryCode(&countryCode_, true);
    }
    engine::logDebug("ServerFunction__ appid:{} uid:{} nickName:{} version:{} languangeID:{} countryCode:{}", appId_,
                     userId_, nickName_, version_, languageId_, countryCode_);
    configured_ = true;
}

void ServerFunction::getCountryCode(std::string* out, bool registerAfter) {
    sendGetRequest(WebSettings::instance().geolocationUrl, "getCountryCode", [=, this](const HttpResponse& response) {
        if (readCountryCode(response, *out) && registerAfter) registerSelf();
    });
}

void ServerFunction::registerSelf() {
    registerUserInfo([this](bool ok, const std::string&) { registered_ = registered_ || ok; });
}

void ServerFunction::registerUserInfo(StatusCallback callback) {
    const auto completion = [callback = std::move(callback)](const HttpResponse& response) {
        engine::logDebug("ServerFunction registerUserInfo {}  e: {} d: {}", response.status, response.error,
                         response.body);
        const ServerReply reply(response, kAccountFailures);
        if (callback) callback(reply.ok() || reply.status() == kAlreadyRegistered, reply.message());
    };
    sendPostRequest(urlOf(serverRoot_, "api/Index/setUserInfo"),
                    FormBody().add("uinfo", userInfo()).add("uid", userId_).text(), "registUser", completion);
}

void ServerFunction::postUserDefaultData(const std::string& text, StatusCallback callback) {
    if (configured_ && !registered_) registerSelf();
    const auto completion = [callback = std::move(callback)](const HttpResponse& response) {
        engine::logDebug("ServerFunction  postUserDefaultData {}  e: {}", response.status, response.error);
        const ServerReply reply(response, kAccountFailures);
        if (callback) callback(reply.ok(), reply.message());
    };
    call("api/Index/setUserData", userForm().add("udata", text), "postUserDefaultData", completion);
}

void ServerFunction::pullUserDefaultData(DataCallback<std::string> callback) {
    const auto completion = [callback = std::move(callback)](const HttpResponse& response) {
        engine::logDebug("ServerFunction pullUserDefaultData {}  e: {}", response.status, response.error);
        const PulledSave save = readSave(response);
        if (callback) callback(save.ok, save.message, save.data);
    };
    call("api/Index/getUserData", userForm(), "pullUserDefaultData", completion);
}

void ServerFunction::cacheImage(const std::string& url, std::function<void(engine::Texture*)> callback) {
    sendGetRequest(url, {}, [url, callback = std::move(callback)](const HttpResponse& response) {
        engine::Texture* texture = nullptr;
        if (response.succeeded()) {
            texture = engine::TextureCache::instance().addEncodedImage(response.body, url);
        } else {
            engine::logWarning("Error buffer: {}", response.error);
        }
        if (callback) callback(texture);
    });
}

void ServerFunction::sendPostRequest(std::string url, std::string body, std::string tag, Completion completion) {
    send({std::move(url), engine::HttpMethod::Post, std::move(body), std::move(tag)}, std::move(completion));
}

void ServerFunction::sendGetRequest(std::string url, std::string tag, Completion completion) {
    send({.url = std::move(url), .tag = std::move(tag)}, std::move(completion));
}

void ServerFunction::send(engine::HttpRequest request, Completion completion) {
    request.limits = WebSettings::instance().limits;
    if (completion) completion = liveness_.guard(std::move(completion));
    engine::HttpClient::instance().send(std::move(request), std::move(completion));
}

void ServerFunction::call(std::string_view path, const FormBody& form, std::string tag, Completion completion) {
    if (configured_) sendPostRequest(urlOf(serverRoot_, path), form.text(), std::move(tag), std::move(completion));
}

std::string ServerFunction::urlOf(const std::string& root, std::string_view path) const {
    return joinUrl(root, path) + "?appid=" + engine::escapeFormValue(appId_);
}

std::string ServerFunction::joinUrl(const std::string& root, std::string_view path) {
    return fmt::format("{}{}{}", root, root.ends_with('/') ? "" : "/", path);
}

FormBody ServerFunction::userForm() const {
    return FormBody().add("uid", userId_);
}

std::string ServerFunction::userInfo(const std::string& extraData) const {
    return fmt::format(R"({{"countryCode":{},"nick":{}{}}})", json::quote(countryCode_), json::quote(nickName_),
                       extraData.empty() ? "" : R"(,"extraData":)" + extraData);
}

}  // namespace cc
