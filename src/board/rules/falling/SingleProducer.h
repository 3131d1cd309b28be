#pragma once

#include <string>
#include <vector>

/// The running state of a producer with lists of its own. It goes round its fixed names so many times, and then draws
/// from the weighted ones.
struct SingleProducer {
    std::vector<std::string> fixedNames;
    std::size_t nextFixed = 0;
    int loopsLeft = 0;
    std::vector<std::string> weightedNames;
};
