#include "engine/base/MissingAssets.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

void MissingAssets::report(std::string_view name, std::string_view problem) {
    if (std::find(names_.begin(), names_.end(), name) != names_.end()) return;
    names_.emplace_back(name);
    logError("{}: {}", name, problem);
}

}  // namespace engine
