/*
 * Tracks the running tutorial and its current step, and routes the layer's touches and frames to
 * the callbacks registered for that step's type. A new tutorial ends the running one, gets its own
 * layer and enters step 0; after that each step asks for the next. Types have to be registered
 * beforehand, since a step of an unknown type gets no callback that could move it on.
 */
#include "component/teach/TeachManager.h"

#include "component/teach/TeachDataManager.h"
#include "component/teach/UITeachLayerBase.h"
#include "component/ui/UIManager.h"
#include "engine/base/Post.h"

namespace cc {

void TeachManager::registerTeachSourceTypeCallBack(int type, TeachSourceTypeCallBackData callbacks) {
    types_.insert_or_assign(type, std::move(callbacks));
}

void TeachManager::runTeachByIndex(int teach, UIManager::Over over) {
    UIManager& ui = UIManager::instance();
    if (!ui.getTopLayer() || teach < 0 || teach >= TeachDataManager::instance().getTeachDataCount()) return;
    // Has to come before the new index and layer are set, because it clears both.
    setTeachEnd();
    teach_ = teach;
    layer_ = UITeachLayerBase::create();
    ui.addOverForms(layer_, over);
    enterStep(0);
}

void TeachManager::runNextTeachData() {
    UIManager::instance().setIgnoreScrollCheck(false);
    if (isRunning()) enterStep(step_ + 1);
}

void TeachManager::enterStep(int step) {
    step_ = step;
    // A tutorial without steps ends here at once.
    if (step_ >= TeachDataManager::instance().getTeachDataCountByIndex(teach_)) {
        setTeachEnd();
        return;
    }
    layer_->restartStepFrames();
    if (const auto* callbacks = callbacksFor(*layer_)) callbacks->onEnter_(*layer_, teach_, step_);
}

void TeachManager::setTeachEnd() {
    if (!layer_) return;
    // The layer is captured by value, because clear() resets the member before the posted function
    // runs.
    engine::post(layer_->liveness().guard([this, layer = layer_] {
        layer->removeFromParent();
        // Calls a copy, so the callback may set another one while it runs.
        if (const auto callback = endCallback_) callback();
    }));
    clear();
}

void TeachManager::clear() {
    teach_ = kNoTeach;
    layer_ = nullptr;
}

bool TeachManager::doTouchBegan(UITeachLayerBase& layer, engine::Touch& touch) {
    const auto* callbacks = callbacksFor(layer);
    return callbacks && callbacks->onTouchBeganCallBack_(layer, touch, teach_, step_);
}

void TeachManager::doTouchMoved(UITeachLayerBase& layer, engine::Touch& touch) {
    if (const auto* callbacks = callbacksFor(layer)) callbacks->onTouchMovedCallBack_(layer, touch, teach_, step_);
}

void TeachManager::doTouchEnded(UITeachLayerBase& layer, engine::Touch& touch) {
    if (const auto* callbacks = callbacksFor(layer)) callbacks->onTouchEndedCallBack_(layer, touch, teach_, step_);
}

void TeachManager::update(UITeachLayerBase& layer, float seconds) {
    if (const auto* callbacks = callbacksFor(layer)) callbacks->onUpdateCallBack_(layer, teach_, step_, seconds);
}

const TeachSourceTypeCallBackData* TeachManager::callbacksFor(const UITeachLayerBase& layer) const {
    // A layer that has been ended stays in the scene until its posted removal, and must not drive
    // the step of a newer tutorial.
    if (&layer != layer_) return nullptr;
    const auto found = types_.find(TeachDataManager::instance().getTeachDataSourceTypeByIndex(teach_, step_));
    return found == types_.end() ? nullptr : &found->second;
}

}  // namespace cc
