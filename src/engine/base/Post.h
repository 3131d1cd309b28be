#pragma once

#include <functional>

namespace engine {

/// Runs a function on the engine thread at the start of the next tick. Any thread may post.
void post(std::function<void()> function);

/// Runs what has been posted so far, in order. What they post in turn waits for the next call.
void runPosted();

void discardPosted();

}  // namespace engine
