#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Whether the address begins with "http://" or "https://".
bool isWebUrl(std::string_view url);
bool isMailUrl(std::string_view url);

/// Percent-encodes every byte but letters, digits and "-._~", for use as a value in a form or a query.
std::string escapeFormValue(std::string_view value);

/// The body of a form post. No value can add a field to it.
///
///     FormBody().add("uid", userId).add("lid", 4).text()  // "uid=a%26b&lid=4"
class FormBody {
public:
    FormBody& add(std::string_view name, std::string_view value);
    FormBody& add(std::string_view name, long long value) { return add(name, std::to_string(value)); }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

}  // namespace engine
