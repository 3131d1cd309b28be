#pragma once

/// Every program of ours starts the address sanitizer with the engine's settings (LeakChecks.cpp gives the reasons). A
/// program that needs more defines this and returns them, as "handle_segv=0:detect_leaks=0": they come after the
/// engine's, and settings in ASAN_OPTIONS still come on top of both. It is called before anything of the program has
/// run, even its static constructors, so it returns a literal.
extern "C" const char* engineProgramAsanOptions();

namespace engine {

/// A GL driver holds memory through its globals, which LeakSanitizer takes for leaked once the driver is unloaded.
/// When leaks are being checked, this keeps every library that is now loaded until the process ends.
void keepDriversForLeakCheck();

}  // namespace engine
