#pragma once

#include "pack/skeletons/Context.h"
#include "pack/skeletons/Draft.h"

namespace pack::skeletons {

/// Turns an animation's targets, channels and motions into timelines. Pictures that it switches to are entered in the
/// skeleton's default skin.
AnimationDraft buildAnimation(const Value::Entry& source, SkeletonDraft& skeleton, const Context& context);

}  // namespace pack::skeletons
