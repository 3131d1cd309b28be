#pragma once

#include "pack/skeletons/Context.h"
#include "pack/skeletons/Draft.h"

namespace pack::skeletons {

/// Reads one skeleton of a source file (docs/skeletons.md).
SkeletonDraft buildSkeleton(const Value::Entry& source, const Context& context);

}  // namespace pack::skeletons
