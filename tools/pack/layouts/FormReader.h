#pragma once

#include "pack/core/Compiler.h"
#include "pack/layouts/Layout.h"

namespace pack::layouts {

/// Reads one layout source (docs/layouts.md). Animation files are numbered by their class ids.
Form readForm(const Document& document, const Build& build);

}  // namespace pack::layouts
