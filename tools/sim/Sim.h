#pragma once

#include <iosfwd>

namespace sim {

/// `thistledown-sim`: plays a level on the board alone and prints how it stands. Returns the exit status.
int run(int argc, const char* const* argv, std::ostream& out, std::ostream& log);

}  // namespace sim
