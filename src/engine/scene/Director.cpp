/*
 * Carries out one tick in a fixed order and hands the running scene its enter, exit and visit
 * calls. A requested scene waits in nextScene_ until input and the scheduler's step are over, then
 * changeScene takes the old scene down before the new one enters. Traversal follows, so a new
 * scene is visited in the very tick that brings it in.
 */
#include "engine/scene/Director.h"

#include "engine/base/Clock.h"
#include "engine/base/Post.h"
#include "engine/input/EventDispatcher.h"
#include "engine/io/SavedValues.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Viewport.h"

namespace engine {

Director::Director() : overlay_(Node::create()) {
    // The overlay has no parent to pass onEnter on, so it is entered here; children added later
    // then start running at once.
    overlay_->onEnter();
}

void Director::tick(Draw draw) {
    Scheduler& scheduler = Scheduler::instance();
    scheduler.beginTick();
    Clock::instance().countTick();

    runPosted();
    EventDispatcher::instance().dispatchQueued();
    scheduler.step(kTickSeconds);
    if (nextScene_) changeScene();
    traverse(draw);
    releaseAutoreleased();
    if (SavedValues* values = SavedValues::existing()) values->commit();
}

std::uint64_t Director::getTickCount() const {
    return Scheduler::instance().currentTick();
}

void Director::setBars(Node* bars) {
    if (bars_) bars_->onExit();
    bars_ = bars;
    if (bars_) bars_->onEnter();
}

void Director::endScenes() {
    leaveRunningScene();
    nextScene_.reset();
    overlay_->removeAllChildren();
}

void Director::leaveRunningScene() {
    if (!runningScene_) return;
    // Our reference may be the last, so this keeps the scene alive past the reset, to the end of
    // the tick.
    runningScene_->autorelease();
    runningScene_->onExit();
    runningScene_->cleanup();
    runningScene_.reset();
}

void Director::changeScene() {
    RefPtr<Scene> next = std::move(nextScene_);
    // Asking for the scene that already runs changes nothing: it neither exits nor enters again.
    if (next.get() == runningScene_.get()) return;
    leaveRunningScene();
    runningScene_ = std::move(next);
    runningScene_->onEnter();
    // Through a reference to a polymorphic type, typeid yields the scene's own class, not Scene.
    const Scene& entered = *runningScene_;
    TextureCache::instance().screenChanged(typeid(entered));
}

void Director::traverse(Draw draw) {
    if (draw == Draw::No) return visitScenes();
    drawFrame();
    TextureCache::instance().frameDrawn();
}

void Director::visitScenes() {
    Renderer& renderer = Renderer::instance();
    if (runningScene_) runningScene_->visit(renderer, {});
    overlay_->visit(renderer, {});
}

void Director::drawFrame() {
    Renderer& renderer = Renderer::instance();
    const auto visitBars = [&] {
        if (bars_) bars_->visit(renderer, {});
    };
    renderer.drawFrame(
        Viewport::instance().getVisibleRect(), [this] { visitScenes(); }, visitBars);
}

}  // namespace engine
