#pragma once

#include <cstdint>

#include "engine/base/Service.h"
#include "engine/scene/Scene.h"

namespace engine {

/// Runs the game, one fixed tick of 1/60 s at a time, and holds the running scene.
///
/// A tick is: posted functions; input; actions, updates and timers; a requested change of scene;
/// traversal; the release of autoreleased objects; the commit of saved values.
class Director : public Service<Director> {
public:
    /// An undrawn tick does everything that a drawn one does, except that nothing reaches the screen.
    enum class Draw { No, Yes };

    Director();

    void tick(Draw draw = Draw::No);
    std::uint64_t getTickCount() const;

    /// Makes `scene` the running one in this tick or the next. The last request wins.
    void replaceScene(Scene* scene) { nextScene_ = scene; }
    Scene* getRunningScene() const { return runningScene_; }

    /// A node that stays through every change of scene, is drawn over it and is offered input first.
    Node& getOverlay() const { return *overlay_; }

    /// What is drawn on the bars beside the visible area, when the screen has any (see Viewport), under all of it.
    /// It stays through every change of scene. Null for plain bars.
    void setBars(Node* bars);

    /// Takes the running scene and the overlay's children down.
    void endScenes();

    /// Draws the bars, the running scene and the overlay on the screen, without a tick.
    void drawFrame();

private:
    void leaveRunningScene();
    void changeScene();
    void traverse(Draw draw);
    void visitScenes();

    RefPtr<Scene> runningScene_;
    RefPtr<Scene> nextScene_;
    RefPtr<Node> overlay_;
    RefPtr<Node> bars_;
};

}  // namespace engine
