#pragma once

#include <optional>
#include <string>

#include "engine/io/Json.h"
#include "engine/net/HttpMessages.h"

namespace cc::web {

/// What a call tells its caller when there was no reply to be had, and when the reply was not JSON.
struct FailureTexts {
    const char* unreachable;
    const char* malformed;
};

constexpr FailureTexts kAccountFailures{"connect timeout", "server error"};
constexpr FailureTexts kMessageFailures{"connection timeout", "server error"};
constexpr FailureTexts kRewardFailures{"network error", "parse error"};

/// The envelope in which the service wraps every answer: {"status": 1, "error": "", "data": ...}.
class ServerReply {
public:
    static constexpr int kSuccess = 1;

    ServerReply(const engine::HttpResponse& response, FailureTexts failures);

    /// Nothing unless the reply has a numeric "status" and a text "error".
    std::optional<int> status() const { return status_; }
    bool ok() const { return status_ == kSuccess; }
    /// The "error" text; a failure text; or, for JSON that is no envelope, the whole body.
    const std::string& message() const { return message_; }
    /// A JSON null if there is none.
    const engine::json::Value& data() const { return engine::json::get(document_, "data"); }

private:
    engine::json::Document document_;
    std::optional<int> status_;
    std::string message_;
};

}  // namespace cc::web
