#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Whole files by their real paths. The game goes through FileSystem, which knows where things are kept.
namespace engine {

/// Nothing if the path is not a regular file that can be read.
std::optional<std::string> readFile(const std::string& path);

/// Replaces the file in one step, making the folders on its way: after a failure or a crash it holds either its old
/// bytes or the new ones. A failure is logged.
bool writeFileAtomically(const std::string& path, std::string_view bytes);

/// The folder part of a path with its closing slash; empty for a bare file name.
std::string folderOf(std::string_view path);

/// The path with every "." and "name/.." taken out.
std::string normalPath(std::string_view path);

}  // namespace engine
