/*
 * Runs the whole game inside a test, through a driver that is made at each start and dropped at
 * each stop. Settings gather in `options_` and `nextContent_` and take effect at the next start,
 * while the home folder and the clock carry over from one run to the next. Each stop also checks
 * for assets that the game found missing.
 */
#include "support/journey/Journey.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "component/ui/UIBase.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/MissingAssets.h"
#include "engine/io/SavedValues.h"
#include "support/files/Paths.h"

namespace support {

using namespace engine;

Journey::Journey() {
    options_.game = {.home = home_.path(), .content = buildPath("content"), .size = PixelSize{720, 1280}};
    options_.now = kNow;
    setLogSink([this](LogLevel level, std::string_view message) {
        if (level >= LogLevel::Warning) problems_.emplace_back(message);
    });
}

Journey::~Journey() {
    // The check for missing assets runs in here, so it must come before `HasFailure` is read.
    stop();
    setLogSink({});
    if (!HasFailure()) return;
    for (const std::string& problem : problems_) std::printf("logged: %s\n", problem.c_str());
}

void Journey::stop() {
    // Nothing to end before the first start, so `start` and the destructor may call this freely.
    if (!driver_) return;
    std::vector<std::string> missing = MissingAssets::instance().names();
    std::erase_if(missing, [this](const std::string& name) { return content_.allowedMissing.contains(name); });
    EXPECT_THAT(missing, testing::IsEmpty()) << "The content lacks these.";
    // The next start takes up the clock where this run left it, not at `kNow` again.
    options_.now = Clock::instance().now();
    // What the test itself has changed since the last tick.
    SavedValues::instance().commit();
    driver_.reset();
}

void Journey::useContent(const AlteredContent::Changes& changes, std::set<std::string> missing) {
    // Held apart from `content_` because a running game still uses the old copy. The path set
    // below stays valid when this is moved, since the altered content itself stays where the
    // pointer has it.
    nextContent_.emplace(Content{std::make_unique<AlteredContent>(changes), std::move(missing)});
    options_.game.content = nextContent_->copy->path();
}

void Journey::start() {
    stop();
    // Only after `stop`, which checks against the old list of allowed names and whose game still
    // runs on the old copy. With no new content waiting, the current one is kept.
    if (nextContent_) content_ = std::move(*std::exchange(nextContent_, std::nullopt));
    driver_.emplace(options_);
    // Presets count for one start only; a restart then sees what the game itself has saved.
    options_.values.clear();
    driver_->untilStarted();
}

void Journey::startOnMap() {
    start();
    driver_->goToMap();
    driver_->until("map");
}

void Journey::startLevel(int level) {
    game().play(level);
    board().ready();
}

drive::Driver& Journey::game() {
    // Starts the game on first use, so presets and options must be set before the first call that
    // comes through here.
    if (!driver_) start();
    return *driver_;
}

long Journey::problemsNaming(const std::string& name) const {
    // Counts lines, not mentions: a line with the name in it twice counts once.
    return std::ranges::count_if(problems_,
                                 [&](const std::string& line) { return line.find(name) != std::string::npos; });
}

std::string Journey::saved(const std::string& key) {
    return SavedValues::instance().getString(key);
}

int Journey::savedInt(const std::string& key) {
    return SavedValues::instance().getInt(key);
}

bool Journey::isShown(const std::string& form, const std::string& element) {
    return game().element(form, element).isShown();
}

void Journey::shot(const std::string& name) {
    if (const char* folder = std::getenv("THISTLEDOWN_SHOTS")) game().shot(fmt::format("{}/{}.png", folder, name));
}

}  // namespace support
