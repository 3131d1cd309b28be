#pragma once

#include <string>

#include "pack/art/AtlasPage.h"
#include "pack/skeletons/Draft.h"

/// The compiled forms of a skeleton (docs/skeletons.md).
namespace pack::skeletons {

std::string skeletonJson(const SkeletonDraft& skeleton);

std::string atlasJson(const AtlasPage& page, const std::string& pageFile);

/// The ".sp" file: the animations' names in order, with their boxes.
std::string sideFile(const SkeletonDraft& skeleton);

}  // namespace pack::skeletons
