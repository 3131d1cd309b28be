#pragma once

#include <string>

#include "engine/io/FileDescriptor.h"

/// Opens a file by a name beneath a folder that is already open, so that what is opened is what the name leads to
/// inside that folder, whatever is renamed or linked there while the name is followed: there is no time between a
/// check of the path and its opening for a link to take the place of a file or folder.
namespace server {

/// `name`, relative to `folder`, opened with `flags` as open(2) takes them. Links are followed as long as they lead
/// to what is beneath the folder: one that leads out, even to come back, or that is absolute, makes the opening fail
/// with EXDEV. Where the system can't resolve a name so, it falls back on openThenCheckBeneath(). A descriptor that is
/// not open, with errno set, where it fails.
engine::FileDescriptor openBeneath(int folder, const std::string& name, int flags);

/// The same, for a system without a way to resolve beneath a folder: the name is opened with its links followed, and
/// the file is refused if the path that the system gives for what was opened is not inside the folder. A link that
/// leads out and back in is followed here, and so something outside may be opened for a moment before it is refused:
/// `flags` should not let that open block.
engine::FileDescriptor openThenCheckBeneath(int folder, const std::string& name, int flags);

}  // namespace server
