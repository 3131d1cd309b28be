#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

/// Whole files by their real paths. The game goes through FileSystem, which knows where things are kept.
namespace engine {

/// Nothing if the path is not a regular file that can be read.
std::optional<std::string> readFile(const std::string& path);
/// The same, and says why not: the system's reason, such as `no_such_file_or_directory`, or `is_a_directory` for
/// anything that is not a regular file.
std::optional<std::string> readFile(const std::string& path, std::error_code& error);

/// A name beside the file for keeping it when it can't be read and a new one takes its place: `<file>.unreadable`, or
/// else the first of `<file>.unreadable-2`, `-3`, ... that no earlier copy has taken.
std::string unreadableCopyName(const std::string& path);

/// Replaces the file in one step, making the folders on its way: after a failure or a crash it holds either its old
/// bytes or the new ones. A failure is logged. The bytes go to a draft of a name of its own beside the file,
/// `<file>.draft-` and six letters or digits, which is then renamed over it; a kill during the write leaves the draft.
bool writeFileAtomically(const std::string& path, std::string_view bytes);

/// Removes the drafts that writes cut short have left in the folder itself, and gives how many. Only the drafts of the
/// files that `isWrittenWhole` names (as "LDA.json" for "LDA.json.draft-k3Jd9a") go: the folder may hold other files
/// that only look like drafts, and those stay. A draft that is being written looks just the same, so only call this
/// while no other thread or process can be writing there.
int removeDrafts(const std::string& folder, const std::function<bool(std::string_view file)>& isWrittenWhole);

/// The folder part of a path with its closing slash; empty for a bare file name.
std::string folderOf(std::string_view path);

/// The path with every "." and "name/.." taken out.
std::string normalPath(std::string_view path);

}  // namespace engine
