/*
 * Collects the files of a build in memory, each as a fingerprint and a recipe for its bytes, and
 * brings a folder into line with them. `add` and `addRecipe` both end in `insert`, which refuses a
 * path that is taken or leaves the folder. `writeTo` compares the fingerprints with the folder's
 * manifest, so the recipe of an unchanged file is not run.
 */
#include "pack/core/Output.h"

#include <fmt/core.h>

#include <filesystem>
#include <vector>

#include "engine/io/Inventory.h"
#include "pack/core/Files.h"
#include "pack/core/Manifest.h"
#include "pack/core/Parallel.h"
#include "pack/source/Text.h"

namespace pack {

namespace fs = std::filesystem;

void Output::add(const std::string& path, std::string bytes, const Location& origin) {
    // Hashed in a statement of its own, because the next one moves the bytes away.
    const auto fingerprint = Hash().add(bytes);
    insert(
        path, fingerprint, [bytes = std::move(bytes)] { return bytes; }, origin);
}

void Output::addRecipe(const std::string& path, Hash ingredients, Recipe recipe, const Location& origin) {
    // A change to the code that paints and synthesises changes the result as surely as a change to a source.
    insert(path, ingredients.add(RECIPE_CODE_HASH), std::move(recipe), origin);
}

void Output::insert(const std::string& path, Hash fingerprint, Recipe recipe, const Location& origin) {
    if (!staysInside(path)) origin.fail(inQuotes(path) + " lies outside the content folder");
    // Sixteen hexadecimal digits or more, so a real fingerprint can equal neither `kUnfinished`
    // nor an empty string.
    const auto [file, isNew] =
        files_.emplace(path, File{fmt::format("{:016x}", fingerprint.value()), std::move(recipe), origin});
    if (!isNew) origin.fail(fmt::format("\"{}\" is already made from {}", path, file->second.origin.text()));
}

std::string Output::take(const std::string& path, const Location& where) {
    // Once extracted, the file is unknown to `writeTo`, which will also delete a copy left by an
    // earlier build.
    const auto file = files_.extract(path);
    if (!file) where.fail("nothing makes the file " + inQuotes(path));
    return file.mapped().recipe();
}

Report Output::writeTo(const std::string& folder) const {
    const fs::path root(folder);
    auto manifest = readManifest(root);
    Report report;
    report.removed = static_cast<int>(std::erase_if(manifest, [&](const auto& entry) {
        if (has(entry.first)) return false;
        // Removing a file that is already gone is no error, and it still counts as removed.
        fs::remove(root / entry.first);
        return true;
    }));

    std::vector<std::string> due;
    for (const auto& [path, file] : files_) {
        // A path that is new to the manifest gets an empty fingerprint here, which matches
        // nothing, so the file is due.
        if (manifest[path] == file.fingerprint && fs::exists(root / path)) continue;
        manifest[path] = kUnfinished;
        due.push_back(path);
    }
    report.written = static_cast<int>(due.size());
    report.unchanged = static_cast<int>(files_.size() - due.size());
    if (due.empty() && report.removed == 0 && fs::exists(root / engine::inventory::kFileName)) return report;

    // Should we be stopped half way, the next build must not trust the files we were at.
    writeManifest(root, manifest);
    // The jobs share `files_` and `due` but only read them; the manifest is left alone until they
    // have finished. If one throws, the manifest on the disk still marks the due files as
    // unfinished.
    runInParallel(due.size(), [&](std::size_t i) { writeFile(root / due[i], files_.at(due[i]).recipe()); });
    for (const auto& path : due) manifest[path] = files_.at(path).fingerprint;
    // Comes after the files, whose sizes it reads, and before the final manifest, so that due
    // files stay unfinished until the list is written too.
    writeInventory(root, manifest);
    writeManifest(root, manifest);
    return report;
}

}  // namespace pack
