#pragma once

#include "pack/art/Gallery.h"
#include "pack/core/Names.h"
#include "pack/core/Output.h"
#include "pack/source/Sources.h"

namespace pack {

/// All that the compilers share during one build.
struct Build {
    Sources sources;
    /// Complete before the first compiler runs.
    Gallery gallery;
    Names names;
    Output output;
};

/// Turns one kind of source into the files that the game reads. It reports what is wrong with `Value::fail`.
/// To add one, put it in the list in Pack.cpp.
class Compiler {
public:
    virtual ~Compiler() = default;

    /// First pass: declares the names that others may refer to.
    virtual void declare(Build&) {}
    /// Second pass: every name is known. Adds files to the output.
    virtual void compile(Build& build) = 0;
};

}  // namespace pack
