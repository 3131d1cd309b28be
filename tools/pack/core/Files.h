#pragma once

#include <string>
#include <string_view>

/// Whole files. Failure is a `std::runtime_error` that names the file.
namespace pack {

std::string readFile(const std::string& path);

/// Makes the folders on the way.
void writeFile(const std::string& path, std::string_view bytes);

}  // namespace pack
