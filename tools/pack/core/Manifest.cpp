/*
 * Keeps the record of a build's folder as text, one line of fingerprint, tab and path for each
 * file, and writes the engine's inventory from the same map.
 */
#include "pack/core/Manifest.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

#include "engine/io/Inventory.h"
#include "pack/core/Files.h"
#include "pack/source/Text.h"

namespace pack {
namespace {

namespace fs = std::filesystem;

constexpr auto kManifestName = ".manifest";

}  // namespace

bool staysInside(const fs::path& path) {
    // Whole path parts are compared, so "a/..b" passes but "a/../b" does not, even though it would
    // end up inside.
    return !path.empty() && path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end();
}

Manifest readManifest(const fs::path& folder) {
    Manifest manifest;
    const fs::path file = folder / kManifestName;
    if (!fs::exists(file)) return manifest;
    for (const auto& line : words(readFile(file), "\n")) {
        const auto fields = words(line, "\t");
        // A damaged line is passed over, so its file counts as unknown and `Output` makes it
        // again.
        if (fields.size() == 2 && staysInside(fields[1])) manifest[fields[1]] = fields[0];
    }
    return manifest;
}

void writeManifest(const fs::path& folder, const Manifest& manifest) {
    std::string text;
    for (const auto& [path, fingerprint] : manifest) text += fmt::format("{}\t{}\n", fingerprint, path);
    writeFile(folder / kManifestName, text);
}

void writeInventory(const fs::path& folder, const Manifest& manifest) {
    std::string text;
    // The files must be on the disk by now, because `file_size` throws for a missing one.
    for (const auto& [path, fingerprint] : manifest)
        text += engine::inventory::entry(path, fs::file_size(folder / path));
    writeFile(folder / engine::inventory::kFileName, text);
}

}  // namespace pack
