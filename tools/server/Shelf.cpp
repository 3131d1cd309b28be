#include "server/Shelf.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <vector>

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/net/Url.h"

namespace server {
namespace {

namespace fs = std::filesystem;
namespace json = engine::json;

constexpr auto kPacksFile = "/packs.json";

/// The goods are drawn into the picture: content/art/server_samples.svg.
constexpr auto kSamplePacks = R"({
  "harvest": {
    "cgid": "201",
    "atitle": "Harvest Hamper",
    "imgurl": "pictures/harvest_hamper.png",
    "goods": [
      {"goods_id": "0", "goods_num": "60"},
      {"goods_id": "5", "goods_num": "2"},
      {"goods_id": "4", "goods_num": "1"},
      {"goods_id": "11", "goods_num": "120"}
    ]
  }
}
)";

/// From long ago, so that a game whose clock has been set to the past sees the sale too.
std::string untilNextWeek() {
    constexpr std::chrono::days kDaysAfterToday{6};
    const auto lastDay = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now() + kDaysAfterToday);
    return fmt::format("2000/1/1-{:%Y/%m/%d}", fmt::localtime(lastDay));
}

/// A name within one folder: no step out of it, and no NUL, which would end the name early and open another file.
bool isNameWithin(std::string_view name) {
    if (name.empty() || name.find('\0') != std::string_view::npos) return false;
    while (!name.empty()) {
        const std::string_view step = name.substr(0, name.find('/'));
        if (step == "..") return false;
        name.remove_prefix(std::min(name.size(), step.size() + 1));
    }
    return true;
}

/// `file`, with every link in its path followed, if that is a file inside `folder`. A folder of ours that is itself
/// a link counts as where it leads.
std::optional<fs::path> fileWithin(const fs::path& file, const fs::path& folder) {
    std::error_code error;
    const fs::path root = fs::canonical(folder, error);
    if (error) return std::nullopt;
    fs::path resolved = fs::canonical(file, error);
    if (error || !fs::is_regular_file(resolved, error)) return std::nullopt;
    const fs::path relative = resolved.lexically_relative(root);
    if (relative.empty() || *relative.begin() == "..") return std::nullopt;
    return resolved;
}

/// Nothing if the folder is there but can't be read, as when the process has no descriptor left; none if it is not
/// there.
std::optional<std::set<fs::path>> filesIn(const std::string& folder) {
    std::error_code error;
    fs::directory_iterator entry(folder, error);
    if (error == std::errc::no_such_file_or_directory) return std::set<fs::path>{};
    // Stepping to the next entry may fail as well: the error code tells it, so that nothing throws.
    std::set<fs::path> files;
    for (const fs::directory_iterator end; !error && entry != end; entry.increment(error)) files.insert(entry->path());
    if (error) {
        engine::logWarning("{}: {}", folder, error.message());
        return std::nullopt;
    }
    return files;
}

/// The text of a file; `absent` if it is not there, and nothing if it is there but can't be read.
std::optional<std::string> readIfThere(const std::string& path, std::string_view absent) {
    std::error_code error;
    if (!fs::exists(path, error) && !error) return std::string(absent);
    auto text = engine::readFile(path);
    if (!text) engine::logWarning("{}: can't be read", path);
    return text;
}

}  // namespace

bool Shelf::stock(const std::string& samples) const {
    std::error_code error;
    for (const char* name : kFolders) {
        fs::create_directories(fs::path(folder_) / name, error);
        if (!error) continue;
        engine::logError("{}: {}", folder_, error.message());
        return false;
    }
    if (fs::exists(folder_ + kPacksFile, error)) return true;

    fs::copy(samples, folder_ + "/pictures", fs::copy_options::recursive | fs::copy_options::skip_existing, error);
    if (error) engine::logWarning("{}: no sample pictures: {}", samples, error.message());
    return engine::writeFileAtomically(folder_ + kPacksFile, kSamplePacks);
}

std::optional<std::string> Shelf::packs(const std::string& root) const {
    const auto text = readIfThere(folder_ + kPacksFile, "{}");
    if (!text) return std::nullopt;
    auto packs = json::parseObject(*text);
    if (!packs) {
        engine::logWarning("{}{}: not a JSON object", folder_, kPacksFile);
        return "{}";
    }
    auto& allocator = packs->GetAllocator();
    for (auto& [name, pack] : packs->GetObject()) {
        if (!pack.IsObject()) continue;
        if (!json::has(pack, "saedate")) pack.AddMember("saedate", untilNextWeek(), allocator);
        if (const auto picture = json::getString(pack, "imgurl"); !picture.empty() && !engine::isWebUrl(picture))
            pack["imgurl"].SetString(root + picture, allocator);
    }
    return json::toString(*packs);
}

std::optional<std::string> Shelf::levels(const std::string& root) const {
    const std::string folder = folder_ + "/levels";
    const auto files = filesIn(folder);
    if (!files) return std::nullopt;
    std::vector<std::string> entries;
    for (const fs::path& file : *files) {
        // The list names only what file() would serve.
        if (file.extension() != ".json" || !fileWithin(file, folder)) continue;
        entries.push_back(fmt::format(R"({{"sub_version":{},"file_url":"{}levels/{}"}})",
                                      json::quote(file.stem().string()), root,
                                      engine::escapeFormValue(file.filename().string())));
    }
    return fmt::format("[{}]", fmt::join(entries, ","));
}

std::optional<std::string> Shelf::file(std::string_view path) const {
    for (const std::string_view folder : kFolders) {
        if (!path.starts_with('/') || !path.substr(1).starts_with(folder)) continue;
        const std::string_view name = path.substr(1 + folder.size());
        if (!name.starts_with('/') || !isNameWithin(name.substr(1))) continue;
        // A link is served only where it leads to a file of the same folder: never to the database beside it, nor
        // from one folder into the other.
        if (const auto resolved = fileWithin(folder_ + std::string(path), folder_ + "/" + std::string(folder)))
            return resolved->string();
    }
    return std::nullopt;
}

}  // namespace server
