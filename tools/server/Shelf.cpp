#include "server/Shelf.h"

#include <fcntl.h>
#include <fmt/chrono.h>
#include <fmt/format.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <set>
#include <vector>

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/net/Url.h"
#include "server/OpenBeneath.h"
#include "server/WarningThrottle.h"

namespace server {
namespace {

namespace fs = std::filesystem;
namespace json = engine::json;

constexpr auto kPacksFile = "/packs.json";

// What a request can make us warn of, as often as it is asked: each has a count of its own in the log.
constexpr std::string_view kUnreadableFile = "a picture or level that can't be opened";
constexpr std::string_view kUnreadableLevels = "a folder of levels that can't be read";
constexpr std::string_view kUnreadablePacks = "a list of packs that can't be read";
constexpr std::string_view kMalformedPacks = "a list of packs that is not JSON";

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

/// What a request's path names: a name within one of our folders.
struct NameInFolder {
    std::string_view folder;
    std::string name;
};

std::optional<NameInFolder> nameInFolder(std::string_view path) {
    for (const std::string_view folder : Shelf::kFolders) {
        if (!path.starts_with('/') || !path.substr(1).starts_with(folder)) continue;
        const std::string_view name = path.substr(1 + folder.size());
        if (name.starts_with('/') && isNameWithin(name.substr(1)))
            return NameInFolder{folder, std::string(name.substr(1))};
    }
    return std::nullopt;
}

/// A folder of ours that is itself a link counts as where it leads.
engine::FileDescriptor openFolder(const std::string& path) {
    return engine::FileDescriptor(::open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
}

/// To read, without waiting for a writer, as a FIFO's opening would; and without taking a terminal for our own.
constexpr int kReadingFlags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
/// Only to look at what it is.
constexpr int kLookingFlags = O_PATH | O_CLOEXEC;

bool isRegularFile(const engine::FileDescriptor& file) {
    struct stat status {};
    return fstat(file.get(), &status) == 0 && S_ISREG(status.st_mode);
}

/// Whether an opening failed for want of the file, rather than of a descriptor or of the right to read it. A link that
/// leads out of the folder fails as EXDEV; a loop of links, as ELOOP; a name longer than the system takes, as
/// ENAMETOOLONG.
bool isAbsence(int error) {
    return error == ENOENT || error == ENOTDIR || error == EXDEV || error == ELOOP || error == ENXIO ||
           error == ENAMETOOLONG;
}

bool isOutOfDescriptors(int error) {
    return error == EMFILE || error == ENFILE;
}

Shelf::OpenedFile failureToOpen(const std::string& path, int error) {
    using State = Shelf::OpenedFile::State;
    if (isAbsence(error)) return {State::Absent};
    // The path is the client's, and may hold a line end or a terminal's codes: it is written quoted, with those
    // escaped.
    if (!isOutOfDescriptors(error))
        clientCausedWarnings().warn(kUnreadableFile, "{:?}: {}", path, std::generic_category().message(error));
    return {State::Unreadable};
}

/// `name` in `folder`, opened with `flags`, if it is a file that a request for it would be served. `shown` is what the
/// log calls it.
Shelf::OpenedFile openServed(const engine::FileDescriptor& folder, const std::string& name, int flags,
                             const std::string& shown) {
    // A link is served only where it leads to a file of the same folder: never to the database beside it, nor from
    // one folder into the other.
    engine::FileDescriptor file = openBeneath(folder.get(), name, flags);
    if (!file) return failureToOpen(shown, errno);
    if (!isRegularFile(file)) return {};
    return {Shelf::OpenedFile::State::Opened, std::move(file)};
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
        clientCausedWarnings().warn(kUnreadableLevels, "{}: {}", folder, error.message());
        return std::nullopt;
    }
    return files;
}

/// The text of a file; `absent` if it is not there, and nothing if it is there but can't be read.
std::optional<std::string> readIfThere(const std::string& path, std::string_view absent) {
    std::error_code error;
    if (!fs::exists(path, error) && !error) return std::string(absent);
    auto text = engine::readFile(path);
    if (!text) clientCausedWarnings().warn(kUnreadablePacks, "{}: can't be read", path);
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
        clientCausedWarnings().warn(kMalformedPacks, "{}{}: not a JSON object", folder_, kPacksFile);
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
    const engine::FileDescriptor opened = openFolder(folder);
    if (!opened && !files->empty()) {
        clientCausedWarnings().warn(kUnreadableLevels, "{}: {}", folder, std::generic_category().message(errno));
        return std::nullopt;
    }
    std::vector<std::string> entries;
    for (const fs::path& file : *files) {
        if (file.extension() != ".json") continue;
        // The list names only what open() would serve, and names all of it: a level that can't be looked at for the
        // moment fails the list rather than be left out of it.
        const auto level = openServed(opened, file.filename().string(), kLookingFlags, file.string());
        if (level.state == OpenedFile::State::Unreadable) return std::nullopt;
        if (level.state == OpenedFile::State::Absent) continue;
        entries.push_back(fmt::format(R"({{"sub_version":{},"file_url":"{}levels/{}"}})",
                                      json::quote(file.stem().string()), root,
                                      engine::escapeFormValue(file.filename().string())));
    }
    return fmt::format("[{}]", fmt::join(entries, ","));
}

bool Shelf::isInFolder(std::string_view path) {
    return nameInFolder(path).has_value();
}

Shelf::OpenedFile Shelf::open(std::string_view path) const {
    const auto named = nameInFolder(path);
    if (!named) return {};
    const std::string folderPath = folder_ + "/" + std::string(named->folder);
    const engine::FileDescriptor folder = openFolder(folderPath);
    if (!folder) return failureToOpen(folderPath, errno);
    return openServed(folder, named->name, kReadingFlags, folder_ + std::string(path));
}

}  // namespace server
