#pragma once

/// What seeds are made of, and how several files travel in one input.

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

/// The compiled content files of one folder whose names end so, in name order.
std::vector<std::string> contentPaths(const std::string& folder, std::string_view ending);
/// The bytes of those files.
std::vector<std::string> contentFiles(const std::string& folder, std::string_view ending);
/// As it is stored; empty if there is no such file.
std::string contentFile(const std::string& path);

std::string joinParts(std::initializer_list<std::string_view> parts);
/// Takes the first part off an input.
std::string_view takePart(std::string_view& input);

/// Parts that the input lacks are empty.
template <std::size_t Count>
std::array<std::string_view, Count> splitParts(std::string_view input) {
    std::array<std::string_view, Count> parts;
    for (std::string_view& part : parts) part = takePart(input);
    return parts;
}

}  // namespace fuzz
