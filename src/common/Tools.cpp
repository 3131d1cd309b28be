/*
 * Helpers for dates, texts and nodes. The text functions and the dated day number depend on their
 * arguments alone, while today's day number reads the engine's clock. The node helpers attach a
 * listener, an action or a scheduled callback to a node and return at once; the work happens
 * later, as the node is touched or ticked.
 */
#include "common/Tools.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <numeric>

#include "common/Time.h"
#include "component/Tools.h"
#include "component/particles/ExtendParticleDataManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/input/Listener.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"

namespace act = engine::act;

namespace {

// `std::tm` counts years from 1900, and its months from 0.
constexpr int kTmFirstYear = 1900;
constexpr int kFebruary = 2;
constexpr std::array kMonthLengths{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

constexpr auto kTouchParticles = "qorm_dianji";
/// Above the loading curtain too.
constexpr int kTouchParticleZOrder = 5000000;

constexpr auto kShakeKey = "updateShake";
constexpr int kWidestShake = 3;
constexpr int kHighestShake = 4;

bool isLeapYear(int year) {
    return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0);
}

// Meant for numbers from 0 up: 61 minutes in hours are (61 + 59) / 60 = 2, and 60 minutes are 1.
int divideRoundingUp(int number, int divisor) {
    return (number + divisor - 1) / divisor;
}

// In UTF-8 the bytes after a character's first have the form 10xxxxxx. A position at or past the
// end gives false, which also stops a search that runs forward.
bool isInsideCharacter(std::string_view utf8, std::size_t position) {
    return position < utf8.size() && (static_cast<unsigned char>(utf8[position]) & 0xC0) == 0x80;
}

engine::Vec2 drawShakeOffset() {
    engine::RandomStream& random = engine::Random::looks();
    int x = random.between(1, kWidestShake);
    int y = random.between(1, kHighestShake);
    if (random.below(2) == 1) {
        x = -x;
        if (random.below(2) == 1) y = -y;
    }
    return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

int Tools::getDayNumber() {
    const std::tm today = engine::Clock::instance().localNow();
    return getDayNumber(today.tm_year + kTmFirstYear, today.tm_mon + 1, today.tm_mday);
}

// Adds the days of all full years, of the full months of this year, and of this month before the
// day. For 1 March 2024 that is 738885 + (31 + 28 + 1) + 0 = 738945.
int Tools::getDayNumber(int year, int month, int day) {
    const std::int64_t years = std::int64_t{year} - 1;
    const int months = std::clamp<int>(month, 1, kMonthLengths.size()) - 1;
    const std::int64_t beforeYear = 365 * years + years / 4 - years / 100 + years / 400;
    // `months` counts the full months before the date, so the leap day is added from March on.
    const int leapDay = months >= kFebruary && isLeapYear(year) ? 1 : 0;
    const int beforeMonth = std::accumulate(kMonthLengths.begin(), kMonthLengths.begin() + months, leapDay);
    return static_cast<int>(beforeYear + beforeMonth + day - 1);
}

// The order of the checks matters: below an hour both flags are ignored, and days win over the
// other two forms. Rounding up works on whole minutes, so spare seconds are lost first: 3630
// seconds without `withSeconds` give "1 h", not "2 h".
std::string Tools::convertSecondToMinuteFormat(int seconds, bool withSeconds, bool withDays) {
    constexpr int kMinutesPerHour = kSecondsPerHour / kSecondsPerMinute;
    constexpr int kMinutesPerDay = kSecondsPerDay / kSecondsPerMinute;
    const int minutes = seconds / kSecondsPerMinute;
    const int rest = seconds % kSecondsPerMinute;

    if (seconds < kSecondsPerHour) return fmt::format("{:02}:{:02}", minutes, rest);
    if (withDays && seconds >= kSecondsPerDay) return fmt::format("{} days", divideRoundingUp(minutes, kMinutesPerDay));
    if (!withSeconds) return fmt::format("{} h", divideRoundingUp(minutes, kMinutesPerHour));
    return fmt::format("{:02}:{:02}:{:02}", minutes / kMinutesPerHour, minutes % kMinutesPerHour, rest);
}

std::vector<std::string> Tools::split(std::string_view text, std::string_view separators) {
    std::vector<std::string> parts = cc::Tools::split(text, separators);
    std::erase(parts, "");
    return parts;
}

std::vector<std::string> Tools::componentsSeparatedByString(std::string_view text, char separator) {
    // The view points at the parameter itself, which lives until the call has returned its own
    // strings.
    return split(text, {&separator, 1});
}

std::string Tools::covertToDouleFromInt(int number) {
    // The division drops the remainder, so 999 becomes "0K".
    return fmt::format("{}K", number / 1000);
}

// Lengths are in bytes, not characters. A shortened text has at most nine bytes whatever
// `maxBytes` is, so with a small limit the result can be longer than the limit.
std::string Tools::simplifyString(std::string_view text, int maxBytes) {
    if (std::ssize(text) <= maxBytes) return std::string(text);

    constexpr std::size_t kKeptBytes = 3;
    std::size_t headEnd = std::min(kKeptBytes, text.size());
    // Keeps the tail from overlapping the head in a short text: "abcd" with a limit of 3 becomes
    // "abc***d". The loops below then move both cuts outwards to whole characters, dropping any
    // that were split.
    std::size_t tailStart = std::max(headEnd, text.size() - headEnd);
    while (headEnd > 0 && isInsideCharacter(text, headEnd)) --headEnd;
    while (isInsideCharacter(text, tailStart)) ++tailStart;
    return fmt::format("{}***{}", text.substr(0, headEnd), text.substr(tailStart));
}

void Tools::addScreenTouchParticle(engine::Node& parent) {
    auto* layer = engine::make<engine::Node>();
    parent.addChild(layer, kTouchParticleZOrder);

    auto* listener = engine::make<engine::TouchListener>();
    // The listener belongs to the layer that it captures, so the plain pointer lasts as long as it
    // is needed.
    listener->onBegan = [layer](engine::Touch& touch) {
        const auto& particles = cc::ExtendParticleDataManager::instance();
        if (auto* sparkle = particles.createParticleGroupByName(kTouchParticles, touch.location))
            layer->addChild(sparkle);
        return true;
    };
    layer->addListener(listener);
}

void Tools::doDelayAction(engine::Node* node, float firstDelay, std::function<void()> firstCall, float secondDelay,
                          std::function<void()> secondCall) {
    if (!node) return;

    // The first delay is always included, so the sequence is never empty, and a missing first call
    // still postpones the second. Delays of 1 and 2 seconds call at 1 and at 3 seconds.
    std::vector<engine::Action*> steps{act::delay(firstDelay)};
    if (firstCall) steps.push_back(act::call(std::move(firstCall)));
    if (secondDelay != 0 && secondCall) steps.push_back(act::after(secondDelay, std::move(secondCall)));
    node->runAction(act::sequence(steps));
}

void Tools::shakeNode(engine::Node* node, float duration, float delay, float interval) {
    if (!node) return;

    // A shake that cuts into another must not take the jiggled place for the resting one.
    const engine::Vec2 rest = node->isScheduled(kShakeKey) ? engine::Vec2{} : node->getPosition();
    // An interrupted shake is put back at the origin at once, before the new delay has passed.
    node->setPosition(rest);
    node->schedule(kShakeKey, interval, engine::Scheduler::kForever, delay,
                   [node, rest, secondsLeft = duration + delay](float seconds) mutable {
                       secondsLeft -= seconds;
                       node->setPosition(secondsLeft > 0 ? drawShakeOffset() : rest);
                       // Unscheduling comes last, after the node is back at rest, because it may
                       // destroy this callback and what it captured.
                       if (secondsLeft <= 0) node->unschedule(kShakeKey);
                   });
}
