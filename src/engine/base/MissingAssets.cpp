/*
 * The list of names doubles as the record of what was logged, so a second problem under the same
 * name goes unlogged.
 */
#include "engine/base/MissingAssets.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

void MissingAssets::report(std::string_view name, std::string_view problem) {
    if (wasReported(name)) return;
    names_.emplace_back(name);
    logError("{}: {}", name, problem);
}

bool MissingAssets::wasReported(std::string_view name) const {
    return std::find(names_.begin(), names_.end(), name) != names_.end();
}

}  // namespace engine
