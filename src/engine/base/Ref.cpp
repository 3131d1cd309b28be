/*
 * An object deletes itself when its last holder lets go; the pool is one such holder until it is
 * emptied.
 */
#include "engine/base/Ref.h"

#include <vector>

#include "engine/base/Service.h"

namespace engine {
namespace {

struct AutoreleasePool : Service<AutoreleasePool> {
    std::vector<RefPtr<const Ref>> objects;
};

}  // namespace

void Ref::release() const {
    if (--references_ == 0) delete this;
}

void Ref::autorelease() const {
    AutoreleasePool::instance().objects.emplace_back(this);
}

// Each round takes the list out first, so destructors add to a fresh one.
void releaseAutoreleased() {
    // A destructor may autorelease something else.
    auto& objects = AutoreleasePool::instance().objects;
    while (!objects.empty()) std::exchange(objects, {});
}

}  // namespace engine
