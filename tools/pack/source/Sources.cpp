/*
 * Lists the files under a root folder once and hands out their text, their locations and their
 * parsed YAML. Loading a file first builds the definitions of its folder, which builds those of
 * the folders above, and then parses and expands the file with them. Results stay in maps, so a
 * later request gets the same value, with the same record of which keys were looked up. The final
 * check for unknown keys reads that record.
 */
#include "pack/source/Sources.h"

#include <algorithm>
#include <filesystem>

#include "pack/core/Files.h"
#include "pack/source/Yaml.h"

namespace pack {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kYaml = ".yaml";

std::string folderOf(const std::string& path) {
    return fs::path(path).parent_path().string();
}

bool holdsDefinitions(const std::string& path) {
    return path.ends_with(kYaml) && fs::path(path).filename().string().starts_with('_');
}

}  // namespace

Sources::Sources(std::string root) : root_(std::move(root)) {
    if (!fs::is_directory(root_)) throw std::runtime_error(root_ + ": no such folder");
    for (const auto& entry : fs::recursive_directory_iterator(root_)) {
        const bool hidden = entry.path().filename().string().starts_with('.');
        if (entry.is_regular_file() && !hidden) files_.push_back(entry.path().lexically_relative(root_).string());
    }
    // `has()` does a binary search, so this list must stay sorted.
    std::ranges::sort(files_);
}

bool Sources::has(const std::string& path) const {
    return std::ranges::binary_search(files_, path);
}

std::string Sources::read(const std::string& path) const {
    return readFile(locate(path).file);
}

Location Sources::locate(const std::string& path, int line) const {
    return {(fs::path(root_) / path).string(), line};
}

std::vector<std::string> Sources::list(const std::string& folder, std::string_view extension) const {
    std::vector<std::string> paths;
    for (const auto& path : files_) {
        // The slash keeps "tables" from matching "tables2/a.yaml".
        if (path.starts_with(folder + '/') && path.ends_with(extension)) paths.push_back(path);
    }
    return paths;
}

Value Sources::load(const std::string& path) {
    if (!has(path)) return Value::nothing(locate(path));
    if (!loaded_.contains(path)) {
        // Files and folders share this map, each under its own path. A std::map does not move its
        // elements, so pointers to outer definitions stay valid while more are added.
        auto& own = definitions_.try_emplace(path, &definitionsOf(folderOf(path))).first->second;
        loaded_.emplace(path, own.expandFile(parseYaml(read(path), locate(path))));
    }
    return loaded_.at(path);
}

std::vector<Document> Sources::loadFolder(const std::string& folder) {
    std::vector<Document> documents;
    for (const auto& path : list(folder, kYaml)) {
        if (!holdsDefinitions(path)) documents.push_back({fs::path(path).stem().string(), load(path), path});
    }
    return documents;
}

const Scope& Sources::constantsFor(const std::string& path) {
    return definitionsOf(folderOf(path)).constants();
}

void Sources::rejectUnknownKeys() const {
    for (const auto& [path, root] : loaded_) root.rejectUnknownKeys();
}

const Definitions& Sources::definitionsOf(const std::string& folder) {
    if (const auto known = definitions_.find(folder); known != definitions_.end()) return known->second;

    // For "a/b" this goes up to "a" and then to "", the root folder, which has no outer
    // definitions.
    const auto* outer = folder.empty() ? nullptr : &definitionsOf(folderOf(folder));
    auto& definitions = definitions_.try_emplace(folder, outer).first->second;
    for (const auto& path : files_) {
        if (!holdsDefinitions(path) || folderOf(path) != folder) continue;
        // Files of definitions do not enter `loaded_`, so their unknown keys have to be reported
        // here.
        definitions.expandFile(parseYaml(read(path), locate(path))).rejectUnknownKeys();
    }
    return definitions;
}

}  // namespace pack
