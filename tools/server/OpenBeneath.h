#pragma once

#include <string>

#include "engine/io/FileDescriptor.h"

/// Opens a file by a name beneath a folder that is already open, so that what is opened is what the name leads to
/// inside that folder, whatever is renamed or linked there while the name is followed: there is no time between a
/// check of the path and its opening for a link to take the place of a file or folder.
namespace server {

/// `name`, relative to `folder`, opened with `flags` as open(2) takes them. Links are followed as long as they lead
/// to what is beneath the folder: one that leads out, even to come back, or that is absolute, makes the opening fail
/// with EXDEV. The system resolves the name where it can; where it has no way to, or a sandbox refuses it, or renames
/// elsewhere on the machine keep disturbing it, walkBeneath() does. A descriptor that is not open, with errno set,
/// where it fails.
engine::FileDescriptor openBeneath(int folder, const std::string& name, int flags);

/// The same, by a walk of our own: each step of the name is opened beneath the folder that the last one reached,
/// without following it, and a link's target is followed by the same walk, from the folder that holds the link. A
/// step up goes back to the folder that the walk came down through, and never above `folder`. It holds a few
/// descriptors however deep the name goes: the deepest folders that it has passed stay open, whatever is renamed
/// meanwhile, and a step up past those walks down to it again from `folder`, failing with EAGAIN where a folder on
/// that way is no longer the one that it came through. It needs nothing but the descriptors, not even `/proc`.
engine::FileDescriptor walkBeneath(int folder, const std::string& name, int flags);

}  // namespace server
