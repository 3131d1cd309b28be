#pragma once

/// The address sanitizer's settings that every program of ours starts with (LeakChecks.cpp gives the reasons). A
/// program that needs more defines `__asan_default_options` itself and returns these with its own after them; the
/// engine's definition is weak, so it gives way. Settings in ASAN_OPTIONS still come on top of both.
#define ENGINE_ASAN_OPTIONS "intercept_tls_get_addr=0"

namespace engine {

/// A GL driver holds memory through its globals, which LeakSanitizer takes for leaked once the driver is unloaded.
/// When leaks are being checked, this keeps every library that is now loaded until the process ends.
void keepDriversForLeakCheck();

}  // namespace engine
