#pragma once

#include <memory>
#include <string>

#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine::skeleton {

/// Reads a skeleton file (docs/skeletons.md) whose regions are in the atlas, with every length multiplied by `scale`.
/// Null, with one log line, if the file is missing or malformed.
std::shared_ptr<SkeletonData> loadSkeleton(const std::string& path, const Atlas& atlas, float scale = 1);

}  // namespace engine::skeleton
