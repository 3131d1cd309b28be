/*
 * Files its timers in the shared scheduler under its own address, which is why it can't be copied.
 */
#include "player/RepeatingCheck.h"

#include <utility>

#include "engine/scene/Scheduler.h"

RepeatingCheck::~RepeatingCheck() {
    // existing() may give null, and then there is nothing to cancel.
    if (auto* scheduler = engine::Scheduler::existing()) scheduler->unscheduleAll(this);
}

void RepeatingCheck::start(std::string_view key, float interval, std::function<void()> check) {
    engine::Scheduler::instance().schedule(this, key, interval, [check = std::move(check)](float) { check(); });
}
