#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace pack {

/// The fingerprint of each file that a build has put in a folder, by its path there. The build keeps it in the folder,
/// and trusts a file only while its fingerprint stands for its bytes. Other files there are not ours, and are left
/// alone.
using Manifest = std::map<std::string, std::string>;

/// The fingerprint of a file whose bytes are not the ones that any build made: one that it was writing when it was
/// stopped, or one written over since. The next build makes it again.
constexpr auto kUnfinished = "-";

/// Whether a build may put a file at this path in its folder: one that is relative and never goes up.
bool staysInside(const std::filesystem::path& path);

/// Empty if the folder has none. An entry whose path does not stay inside is left out.
Manifest readManifest(const std::filesystem::path& folder);
void writeManifest(const std::filesystem::path& folder, const Manifest& manifest);

/// Writes the game's list of the files in the manifest, with their sizes as they are on the disk now.
void writeInventory(const std::filesystem::path& folder, const Manifest& manifest);

}  // namespace pack
