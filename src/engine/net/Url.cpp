/*
 * Recognises web and mail addresses by their scheme, and builds form bodies from percent-encoded
 * values.
 */
#include "engine/net/Url.h"

#include <fmt/core.h>
#include <strings.h>

namespace engine {
namespace {

// Ignores case and needs at least one character after the scheme. A zero byte anywhere fails the
// address, since whatever takes it as a C string would see only the part before it.
bool hasScheme(std::string_view url, std::string_view scheme) {
    return url.size() > scheme.size() && ::strncasecmp(url.data(), scheme.data(), scheme.size()) == 0 &&
           url.find('\0') == std::string_view::npos;
}

bool isUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~").find(c) != std::string_view::npos;
}

}  // namespace

bool isWebUrl(std::string_view url) {
    return hasScheme(url, "http://") || hasScheme(url, "https://");
}

bool isMailUrl(std::string_view url) {
    return hasScheme(url, "mailto:");
}

std::string escapeFormValue(std::string_view value) {
    std::string escaped;
    for (const char c : value) {
        if (isUnreserved(c)) {
            escaped += c;
        } else {
            // The cast keeps a byte such as 0xE9 from being formatted as a negative number; it
            // becomes %E9.
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

FormBody& FormBody::add(std::string_view name, std::string_view value) {
    text_ += fmt::format("{}{}={}", text_.empty() ? "" : "&", name, escapeFormValue(value));
    return *this;
}

}  // namespace engine
