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

namespace {

// To look for leaks the checker follows each thread's storage, also that of libraries loaded at run time. With this C
// library it can take a stale range of the GL driver's for one and crash at exit ("Tracer caught signal 11"), so it is
// told not to track that storage. What the driver keeps there is the driver's own.
constexpr char kEngineAsanOptions[] = "intercept_tls_get_addr=0";
constexpr char kOptionSeparator[] = ":";
constexpr std::size_t kLongestAsanOptions = 1024;

// The sanitizer reads its settings before it has made the memory in which it checks accesses, and before it has found
// the C library's functions behind its own, so these must neither be checked nor call the C library.
#define ENGINE_BEFORE_SANITIZER __attribute__((no_sanitize("address", "undefined")))

/// Copies the text to `end`, as far as it fits before `last`, and gives the new end.
ENGINE_BEFORE_SANITIZER char* append(char* end, const char* last, const char* text) {
    while (*text != '\0' && end < last) *end++ = *text++;
    return end;
}

}  // namespace

extern "C" __attribute__((weak)) const char* engineProgramAsanOptions() {
    return "";
}

// Strong, because the sanitizer's own runtime, which is linked first, has a weak one that returns nothing.
extern "C" ENGINE_BEFORE_SANITIZER const char* __asan_default_options() {
    static char options[kLongestAsanOptions];
    const char* const last = options + sizeof options - 1;
    char* end = append(options, last, kEngineAsanOptions);
    if (const char* more = engineProgramAsanOptions(); *more != '\0')
        end = append(append(end, last, kOptionSeparator), last, more);
    *end = '\0';
    return options;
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
