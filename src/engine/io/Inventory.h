#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The list of the content's files and their sizes, which the content compiler leaves beside them. Half a sound or a
/// font still reads as a whole one, and some files are optional, so their readers can't tell that they are damaged.
namespace engine::inventory {

inline constexpr auto kFileName = ".inventory";

/// One line of the list.
std::string entry(std::string_view path, std::uintmax_t size);

/// Logs each listed file of the content that is missing or has another size. It opens none of them.
void check();

}  // namespace engine::inventory
