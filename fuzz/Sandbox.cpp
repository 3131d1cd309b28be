/*
 * Sets up and tears down the engine state that one input runs in. The constructor silences the
 * log, fixes the clock, cuts the network, lays the temporary folder in front of the content and
 * starts an empty scene. The other methods work on the same process-wide instances, so two
 * sandboxes alive at once would share them.
 */
#include "fuzz/Sandbox.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/io/FileSystem.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/OffscreenScreen.h"
#include "engine/scene/Director.h"

namespace fuzz {
namespace {

using namespace engine;

constexpr std::size_t kInputsPerDrawnOne = 200;

}  // namespace

Sandbox::Sandbox(std::string_view input, const std::string& content)
    : draws_(!input.empty() && std::hash<std::string_view>()(input) % kInputsPerDrawnOne == 0) {
    setLogSink([](LogLevel, std::string_view) {});
    Clock::instance().set(kNow);
    HttpClient::instance().setOffline(true);

    FileSystem& files = FileSystem::instance();
    files.setHome(folder_.path());
    files.setContentRoot(folder_.path());
    files.addSearchPath(content);

    // scene() dereferences the running scene, so one is put in place and ticked before the
    // constructor returns.
    Director::instance().replaceScene(Scene::create());
    Director::instance().tick();
}

// folder_ is destroyed after this body, so it still exists while the engine shuts down.
Sandbox::~Sandbox() {
    shutDown();
    setLogSink({});
}

void Sandbox::put(const std::string& path, std::string_view bytes) const {
    folder_.write(path, bytes);
}

Node& Sandbox::scene() const {
    return *Director::instance().getRunningScene();
}

bool Sandbox::show(Node* node) const {
    if (node) scene().addChild(node);
    return node != nullptr;
}

void Sandbox::tick(int count) const {
    for (; count > 1; --count) Director::instance().tick();
    // open() is reached only in a sandbox that draws. A count of 0 or less still gives this one
    // tick.
    Director::instance().tick(draws_ && OffscreenScreen::open() ? Director::Draw::Yes : Director::Draw::No);
}

}  // namespace fuzz
