#include "component/web/ServerReply.h"

namespace cc::web {

namespace json = engine::json;

ServerReply::ServerReply(const engine::HttpResponse& response, FailureTexts failures) {
    const bool answered = response.status == engine::HttpResponse::kOk;
    auto parsed = answered ? json::parse(response.body) : std::nullopt;
    if (!parsed) {
        message_ = answered ? failures.malformed : failures.unreachable;
        return;
    }

    document_ = std::move(*parsed);
    const json::Value& status = json::get(document_, "status");
    const json::Value& error = json::get(document_, "error");
    if (status.IsInt() && error.IsString()) {
        status_ = status.GetInt();
        message_ = json::asString(error);
    } else {
        message_ = response.body;
    }
}

}  // namespace cc::web
