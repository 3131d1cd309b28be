#pragma once

#include <string>
#include <string_view>

namespace drive {

class Driver;

/// Carries out one line of a script, such as "tap cover bt4", and gives the reply: one line of JSON.
std::string runCommand(Driver& driver, std::string_view line);

/// A line for each command, for `--help`.
std::string describeCommands();

}  // namespace drive
