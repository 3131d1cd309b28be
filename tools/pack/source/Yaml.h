#pragma once

#include <string>

#include "pack/source/Value.h"

namespace pack {

/// Parses YAML that begins at `start`. Templates and variables are left as written.
Value parseYaml(const std::string& text, const Location& start);

}  // namespace pack
