#include "engine/io/FileSystem.h"

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

bool isAbsolute(std::string_view path) {
    return path.starts_with('/');
}

/// The system would cut such a path short, and open a file other than the one that was checked.
bool holdsNul(std::string_view path) {
    return path.find('\0') != std::string_view::npos;
}

bool isFile(const std::string& path, Links links = Links::Follow) {
    std::error_code error;
    const fs::file_status status = links == Links::Follow ? fs::status(path, error) : fs::symlink_status(path, error);
    return fs::is_regular_file(status);
}

std::string absoluteFolder(std::string_view folder) {
    std::error_code error;
    return (fs::absolute(folder, error) / "").lexically_normal().string();
}

/// The first part of the path that is a link to nothing: making the folder would fail on it with "File exists".
std::optional<fs::path> findDanglingLink(const fs::path& folder) {
    fs::path part;
    for (const fs::path& name : folder) {
        part /= name;
        // A loop of links is an error of its own, which making the folder reports as such.
        std::error_code error;
        if (fs::is_symlink(part, error) && !fs::exists(part, error) && !error) return part;
    }
    return std::nullopt;
}

}  // namespace

void FileSystem::setContentRoot(std::string_view folder) {
    contentRoot_ = absoluteFolder(folder);
}

void FileSystem::addSearchPath(std::string_view folder) {
    searchPaths_.push_back((fs::path(folder) / "").string());
}

bool FileSystem::setHome(std::string_view folder) {
    const auto refuse = [this](std::string line) {
        logError("{}", line);
        homeRefusal_ = std::move(line);
        return false;
    };
    if (const auto link = findDanglingLink(folder)) {
        std::error_code ignored;
        return refuse(fmt::format("cannot make the folder {}: {} is a link to {}, which is not there", folder,
                                  link->string(), fs::read_symlink(*link, ignored).string()));
    }
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return refuse(fmt::format("cannot make the folder {}: {}", folder, error.message()));
    homeRefusal_.clear();
    home_ = absoluteFolder(folder);
    return true;
}

std::string FileSystem::fullPath(std::string_view path) const {
    if (holdsNul(path)) return {};
    const std::string name(path);
    if (isAbsolute(name)) return isFile(name, linksFor(name)) ? name : std::string();

    if (!contentRoot_.empty() && isFile(contentRoot_ + name)) return contentRoot_ + name;
    for (const auto& folder : searchPaths_) {
        const std::string candidate = (isAbsolute(folder) ? folder : contentRoot_ + folder) + name;
        if (isAbsolute(candidate) && isFile(candidate)) return candidate;
    }
    return {};
}

std::optional<std::string> FileSystem::read(std::string_view path) {
    return reader_ ? reader_(std::string(path)) : readStored(path);
}

std::optional<std::string> FileSystem::readStored(std::string_view path) {
    const std::string found = fullPath(path);
    if (found.empty()) return std::nullopt;
    ++readCount_;
    return readFile(found, linksFor(path));
}

bool FileSystem::write(std::string_view path, std::string_view bytes) {
    const std::string target = (fs::path(home_) / path).lexically_normal().string();
    if (home_.empty() || holdsNul(target) || !target.starts_with(home_)) {
        logError("cannot write {}: it is not in the home folder", path);
        return false;
    }
    // What the game did not leave there may be the player's, and a link would have the write land elsewhere.
    if (const std::error_code odd = oddFileAt(target)) {
        logError("cannot write {}: {}", target, odd.message());
        return false;
    }
    return writeFileAtomically(target, bytes);
}

Links FileSystem::linksFor(std::string_view path) const {
    const bool isInHome = !home_.empty() && path.starts_with(home_);
    return isInHome ? Links::Refuse : Links::Follow;
}

}  // namespace engine
