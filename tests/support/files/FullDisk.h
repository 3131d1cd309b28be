#pragma once

#include "support/files/FileSizeLimit.h"

namespace support {

/// While it lives, this process can't write a byte to any file. Check results afterwards: the test's output may be one.
class FullDisk : public FileSizeLimit {
public:
    FullDisk() : FileSizeLimit(0) {}
};

}  // namespace support
