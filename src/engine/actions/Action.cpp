#include "engine/actions/Action.h"

namespace engine {

Action* Action::setTag(int tag) {
    tag_ = tag;
    return this;
}

void Action::run(Node& target, std::uint64_t tick) {
    target_ = &target;
    whole_ = nullptr;
    elapsed_ = 0;
    lastTick_ = tick;
    running_ = true;
    done_ = false;
    start();
}

void Action::startChild(Action& child) {
    child.target_ = target_;
    child.whole_ = this;
    child.start();
}

void Action::step(float seconds, std::uint64_t tick) {
    lastTick_ = tick;
    elapsed_ += seconds;
    done_ = elapsed_ + kTimeTolerance >= duration_;
    seek(done_ ? duration_ : elapsed_);
}

void Instant::seek(double) {
    if (!std::exchange(fired_, true)) fire();
}

void PathMove::start() {
    origin_ = lastSet_ = getTarget()->getPosition();
    begin(origin_);
}

void PathMove::update(float progress) {
    Node& node = *getTarget();
    origin_ += node.getPosition() - lastSet_;
    node.setPosition(origin_ + offsetAt(progress));
    lastSet_ = node.getPosition();
}

}  // namespace engine
