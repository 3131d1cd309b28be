#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace zun {

/// The leaves that close over one screen and open on the next. Without its skeleton there is no curtain, and what
/// waits for it happens at once.
class Curtain : public engine::Node {
public:
    using Done = std::function<void()>;

    /// Nothing below hears any input from now on. `onClosed` does not run if the scene ends first.
    static void close(engine::Node& scene, Done onClosed);
    /// The curtain removes itself when it is open.
    static void open(engine::Node& scene);

    /// Whether a curtain is closing, or has closed, on this scene.
    static bool isClosingOn(const engine::Node& scene);
    static bool isOpeningOn(const engine::Node& scene);

private:
    /// Null if the skeleton can't be had.
    static Curtain* play(engine::Node& scene, const char* animation, Done done);
    void blockInput();
};

}  // namespace zun
