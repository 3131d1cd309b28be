/*
 * Sorts failures of system calls and of the database into the same few kinds, so that callers can
 * treat both alike.
 */
#include "engine/io/Refusal.h"

#include <cerrno>

#include "engine/io/Database.h"

namespace engine {

RefusalKind refusalKindOfError(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return RefusalKind::NoRoom;
        case EIO: return RefusalKind::DiskFailing;
        // InUse and InTheWay never come from an errno here.
        default: return RefusalKind::Other;
    }
}

RefusalKind refusalKindOf(const Database& database) {
    switch (database.cause()) {
        case Database::Cause::NoRoom: return RefusalKind::NoRoom;
        case Database::Cause::DiskFailing: return RefusalKind::DiskFailing;
        case Database::Cause::NotARegularFile: return RefusalKind::InTheWay;
        case Database::Cause::NotWritable:
        case Database::Cause::Unknown: break;
    }
    // Causes that break out of the switch end here, as Other.
    return RefusalKind::Other;
}

}  // namespace engine
