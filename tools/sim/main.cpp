/*
 * Runs the simulator with results on standard output, messages on standard error.
 */
#include <iostream>

#include "sim/Sim.h"

int main(int argc, char** argv) {
    return sim::run(argc, argv, std::cout, std::cerr);
}
