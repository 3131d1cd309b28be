#include "engine/platform/LeakChecks.h"

#ifdef ENGINE_CHECKS_LEAKS

#include <dlfcn.h>
#include <link.h>

#include <cstddef>

// Starting SDL's video leaves one buffer of D-Bus's behind, even when there is no bus to connect to.
// Fontconfig, which finds the fonts of our drawings, links its memory by offsets that the checker cannot follow.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:libfontconfig.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// To look for leaks the checker follows each thread's storage, also that of libraries loaded at run time. With this C
// library it can take a stale range of the GL driver's for one and crash at exit ("Tracer caught signal 11"), so it is
// told not to track that storage. What the driver keeps there is the driver's own.
extern "C" __attribute__((weak)) const char* __asan_default_options() {
    return ENGINE_ASAN_OPTIONS;
}

void engine::keepDriversForLeakCheck() {
    const auto keep = [](dl_phdr_info* library, std::size_t, void*) {
        dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
    };
    dl_iterate_phdr(keep, nullptr);
}

#else

void engine::keepDriversForLeakCheck() {}

#endif
