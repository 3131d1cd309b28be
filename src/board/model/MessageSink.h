#pragma once

#include <string_view>

/// Where the board and the level loader report what is wrong with a level.
class MessageSink {
public:
    virtual ~MessageSink() = default;

    /// A line for the log.
    virtual void log(std::string_view line) = 0;

    /// A message box, for a level that contradicts itself but can still be played.
    virtual void showMessage(std::string_view title, std::string_view text) = 0;
};
