#pragma once

#include <string_view>

/// Whether a value that the service keeps for the game is JSON that the game can read back as text: one value, and
/// nothing before or after it, not even a byte-order mark. Every string in it, key or value, must decode to UTF-8
/// without NUL, so an escape such as "\u0000", or half of a UTF-16 pair, is refused as a raw byte would be. It is read
/// as it streams past, and no document is built.
namespace server {

enum class JsonRoot { Object, AnyValue };

bool isCleanJson(std::string_view text, JsonRoot root);

}  // namespace server
