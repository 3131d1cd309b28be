#pragma once

namespace engine {

/// A GL driver holds memory through its globals, which LeakSanitizer takes for leaked once the driver is unloaded.
/// When leaks are being checked, this keeps every library that is now loaded until the process ends.
void keepDriversForLeakCheck();

/// LeakSanitizer stops every thread to look for leaks at exit, and now and then crashes on the worker threads of the
/// software GL driver. When leaks are being checked, this asks the driver to draw on the calling thread instead,
/// unless the environment says otherwise. Call it before the first GL context is made.
void prepareDriversForLeakCheck();

}  // namespace engine
