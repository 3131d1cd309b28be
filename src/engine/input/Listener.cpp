/*
 * Ties a listener's hearing and removal to the node that holds it.
 */
#include "engine/input/Listener.h"

#include "engine/scene/Node.h"

namespace engine {

bool Listener::isListening() const {
    return enabled_ && node_ && node_->isActive();
}

void Listener::remove() {
    if (node_) node_->removeListener(this);
}

}  // namespace engine
