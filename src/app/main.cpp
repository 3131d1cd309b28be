#include <CLI/CLI.hpp>

#include <random>

#include "app/Application.h"
#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/io/FileSystem.h"
#include "engine/net/Browser.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/Signals.h"
#include "engine/platform/Window.h"
#include "engine/scene/Viewport.h"
#include "host/desktop/DesktopHost.h"

namespace {

using namespace engine;

constexpr auto kWindowTitle = "Thistledown";
constexpr auto kWindowIcon = "title/icon.png";

Window* openWindow() {
    Window* window = Window::open(kWindowTitle, PixelSize::of(Viewport::instance().getFrameSize()));
    const auto icon = Image::decode(FileSystem::instance().read(kWindowIcon).value_or(""));
    if (window && icon) window->setIcon(*icon);
    return window;
}

/// A refused start has said why on standard error. A player who started the game from a desktop reads no such thing,
/// so it says so in the game's window too, until they answer.
int refuse(const zun::Application& application) {
    if (!Window::wouldBeSeen()) return EXIT_FAILURE;
    Window* window = openWindow();
    if (!window) return EXIT_FAILURE;
    application.showRefusal();
    MainLoop::instance().run(*window);
    return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    zun::GameOptions options;
    CLI::App commandLine("Thistledown, a match-3 puzzle game.", "thistledown");
    options.bindTo(commandLine);
    if (const auto status = zun::parseCommandLine(commandLine, argc, argv)) return *status;

    // A signal that comes while the game starts is answered as soon as its loop runs.
    signals::listenForEnd();
    zun::Application application;
    if (!application.open(options)) return refuse(application);
    Window* window = openWindow();
    if (!window) return EXIT_FAILURE;

    Audio::instance().openDevice();
    Browser::instance().setLauncher(Browser::launchOnDesktop);
    Random::seed(std::random_device()());
    application.launch();
    MainLoop::instance().onAskedToClose = [&application] { application.host().onWindowClosing(); };
    MainLoop::instance().run(*window);
    return EXIT_SUCCESS;
}
