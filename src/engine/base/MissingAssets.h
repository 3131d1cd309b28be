#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Service.h"

namespace engine {

/// Remembers every picture, sound or animation that was asked for and could not be had.
/// The game plays on without them; the tests insist that the list stays empty.
class MissingAssets : public Service<MissingAssets> {
public:
    /// Logs "<name>: <problem>", the first time only.
    void report(std::string_view name, std::string_view problem = "not found");
    bool wasReported(std::string_view name) const;

    const std::vector<std::string>& names() const { return names_; }

private:
    std::vector<std::string> names_;
};

}  // namespace engine
