#pragma once

#include "pack/core/Names.h"
#include "pack/core/RecordWriter.h"

namespace pack {

/// Writes the record of a motion path from its source.
void writeMotionPath(RecordWriter& out, const std::string& name, const Value& source, const Names& names);

}  // namespace pack
