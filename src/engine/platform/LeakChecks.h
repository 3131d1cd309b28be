#pragma once

namespace engine {

/// A GL driver holds memory through its globals, which LeakSanitizer takes for leaked once the driver is unloaded.
/// When leaks are being checked, this keeps every library that is now loaded until the process ends.
void keepDriversForLeakCheck();

}  // namespace engine
