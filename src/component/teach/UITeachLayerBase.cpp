/*
 * Passes each frame and touch of a tutorial on to TeachManager, together with this layer, whose
 * counters and named numbers the steps can read back. The constructor sets up the cut-out node,
 * the listeners and the updates. While a modal pop-up lies over the layer, update stops before the
 * manager and both frame counters stand still. Leaving the scene or being destroyed clears the
 * manager, provided that this is still its layer.
 */
#include "component/teach/UITeachLayerBase.h"

#include "component/teach/TeachManager.h"
#include "component/ui/UIManager.h"
#include "engine/input/Listener.h"
#include "engine/input/WheelBlocker.h"
#include "engine/nodes/ClippingNode.h"

namespace cc {
namespace {

constexpr auto kName = "_teach";
constexpr float kAlphaThreshold = 0.5f;

}  // namespace

UITeachLayerBase::UITeachLayerBase() : clipping_(engine::ClippingNode::create(engine::Node::create())) {
    setUIElementName(kName, kName);
    clipping_->setInverted(true);
    clipping_->setAlphaThreshold(kAlphaThreshold);
    addChild(clipping_);

    auto& listener = addTouchListener();
    listener.onBegan = [this](engine::Touch& touch) { return onTouchBegan(touch); };
    listener.onMoved = [this](engine::Touch& touch) { onTouchMoved(touch); };
    listener.onEnded = [this](engine::Touch& touch) { onTouchEnded(touch); };
    listener.swallowsTouches = true;
    addListener(engine::makeWheelBlocker([] { return true; }));
    scheduleUpdate();
}

UITeachLayerBase::~UITeachLayerBase() {
    // Repeats the call in onExit, for a layer that is destroyed without having left a scene.
    leaveManager();
}

void UITeachLayerBase::onExit() {
    leaveManager();
    UIBase::onExit();
}

void UITeachLayerBase::leaveManager() {
    auto* manager = TeachManager::existing();
    // The comparison keeps an old layer from clearing a tutorial that already plays on another
    // one.
    if (manager && manager->getTeachLayer() == this) manager->clear();
}

engine::Node& UITeachLayerBase::getStencil() const {
    return *clipping_->getStencil();
}

void UITeachLayerBase::restartStepFrames() {
    // Called from within an update, the flag keeps that update from counting, so the next one
    // still sees 0 and only then moves to 1. Called between updates, the flag is cleared as the
    // next one starts, which sees 0 as well.
    stepFrames_ = 0;
    stepIsNew_ = true;
}

float UITeachLayerBase::getDataValueByName(const std::string& name) const {
    const auto found = values_.find(name);
    return found == values_.end() ? 0 : found->second;
}

void UITeachLayerBase::changeDataValueByName(const std::string& name, float delta) {
    if (const auto found = values_.find(name); found != values_.end()) found->second += delta;
}

void UITeachLayerBase::update(float seconds) {
    // A step that ends or taps by itself would do so unseen, and its tap would land on the pop-up.
    if (UIManager::instance().isUnderModalPopUp(*this)) return;
    stepIsNew_ = false;
    TeachManager::instance().update(*this, seconds);
    ++frames_;
    // A step that began during this update has not had its frame 0 yet.
    if (!stepIsNew_) ++stepFrames_;
}

bool UITeachLayerBase::onTouchBegan(engine::Touch& touch) {
    return TeachManager::instance().doTouchBegan(*this, touch);
}

void UITeachLayerBase::onTouchMoved(engine::Touch& touch) {
    TeachManager::instance().doTouchMoved(*this, touch);
}

void UITeachLayerBase::onTouchEnded(engine::Touch& touch) {
    TeachManager::instance().doTouchEnded(*this, touch);
}

}  // namespace cc
