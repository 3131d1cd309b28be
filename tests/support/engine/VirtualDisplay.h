#pragma once

#include <sys/types.h>

namespace support {

/// An X server with no screen (Xvfb), which DISPLAY names for as long as this lives.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

private:
    pid_t server_ = -1;
};

}  // namespace support
