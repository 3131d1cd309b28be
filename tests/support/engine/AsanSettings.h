#pragma once

#include <string>
#include <string_view>

/// What the address sanitizer was started with in this program, for the tests of the sanitizer build.
namespace support {

/// Whether the program is built with the address sanitizer.
constexpr bool hasAddressSanitizer() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
    return __has_feature(address_sanitizer);
#else
    return false;
#endif
}

/// The value of one of its settings, as its help lists it when this program is started again with nothing but
/// ASAN_OPTIONS=help=1: what the program's own defaults make of it. Empty if the help does not list it.
std::string asanSetting(std::string_view name);

}  // namespace support
