#include "engine/base/Service.h"

#include <vector>

#include "engine/base/Post.h"
#include "engine/base/Ref.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

std::vector<void (*)()>& destroyers() {
    static std::vector<void (*)()> list;
    return list;
}

}  // namespace

void detail::atShutDown(void (*destroy)()) {
    destroyers().push_back(destroy);
}

void shutDown() {
    // Nodes go first, while every service that their exit callbacks and destructors use still stands.
    if (Director* director = Director::existing()) director->endScenes();
    discardPosted();
    releaseAutoreleased();

    while (!destroyers().empty()) {
        const auto destroy = destroyers().back();
        destroyers().pop_back();
        destroy();
        discardPosted();
    }
}

}  // namespace engine
