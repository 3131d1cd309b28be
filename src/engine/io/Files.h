#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

/// Whole files by their real paths. The game goes through FileSystem, which knows where things are kept.
namespace engine {

/// Whether a file is taken through a link at its name. Content may reach its files through links; a file in the home is
/// only ever the one at its name, since a link there could lead the game to read or replace another one.
enum class Links { Follow, Refuse };

/// Nothing if the path is not a regular file that can be read.
std::optional<std::string> readFile(const std::string& path, Links links = Links::Follow);
/// The same, and says why not: the system's reason, such as `no_such_file_or_directory`, or what is there instead of
/// a regular file, as `notARegularFile` says it. Nothing there is opened in a way that could wait, as a FIFO would.
std::optional<std::string> readFile(const std::string& path, std::error_code& error, Links links = Links::Follow);

/// An error whose message says what a thing of this type is, as "it is a FIFO", "it is a symbolic link" or "it is a
/// folder"; a folder's also compares equal to `std::errc::is_a_directory`.
std::error_code notARegularFile(mode_t type);
/// What stands at the path where one of our files would, without following a link: an error that says what it is,
/// if it is anything but a regular file, or the system's error if it can't be looked at. None if a regular file or
/// nothing at all is there.
std::error_code oddFileAt(const std::string& path);

/// A name beside the file for keeping it when it can't be read and a new one takes its place: `<file>.unreadable`, or
/// else the first of `<file>.unreadable-2`, `-3`, ... at which nothing lies, not even a link to nothing.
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
