/*
 * Queues raw input as closures and runs them when dispatchQueued is called, turning pixels into
 * design points only then. Keys, text, wheel and custom events go to a snapshot of listeners,
 * taken by walking the node trees and reversing their draw order. Touches walk that snapshot only
 * when they begin: the listeners that claim one are kept with its finger in fingers_, and later
 * steps go to those alone. Callbacks may dispatch, capture or remove in turn, so loops run over
 * copies and state is settled or looked up again around each call.
 */
#include "engine/input/EventDispatcher.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/scene/Viewport.h"

namespace engine {
namespace {

template <class Kind>
void collectInDrawOrder(const Node& node, std::vector<RefPtr<Kind>>& found) {
    // Children with a negative z draw before their parent, the rest after it. With children at -1
    // and 2, the order found is -1, the node, 2, and so 2 is asked first once it is reversed.
    for (const Node* child : node.getChildren()) {
        if (child->getLocalZOrder() < 0) collectInDrawOrder(*child, found);
    }
    for (Listener* listener : node.getListeners()) {
        if (auto* wanted = dynamic_cast<Kind*>(listener)) found.emplace_back(wanted);
    }
    for (const Node* child : node.getChildren()) {
        if (child->getLocalZOrder() >= 0) collectInDrawOrder(*child, found);
    }
}

template <class Kind>
std::vector<RefPtr<Kind>> listenersFromTop() {
    const Director& director = Director::instance();
    std::vector<RefPtr<Kind>> found;
    if (const Scene* scene = director.getRunningScene()) collectInDrawOrder(*scene, found);
    // Collected after the scene, so that the reversal puts the overlay's listeners ahead of all of
    // the scene's.
    collectInDrawOrder(director.getOverlay(), found);
    std::reverse(found.begin(), found.end());
    return found;
}

/// The callback is taken by value because it may replace itself.
template <class EventKind>
void call(std::function<void(EventKind&)> callback, EventKind& event) {
    if (callback) callback(event);
}

template <class Kind, class EventKind>
void offer(std::function<void(EventKind&)> Kind::*callback, EventKind event) {
    for (const auto& listener : listenersFromTop<Kind>()) {
        // Asked just before each call, since an earlier callback may have disabled this listener.
        // All share the one event, so a stop by any of them is seen below.
        if (listener->isListening()) call(listener.get()->*callback, event);
        if (event.isStopped()) return;
    }
}

bool isClippedAt(const Node& node, Vec2 location) {
    // Only ancestors are asked, up to the root; whether the node itself hides its children does
    // not matter.
    const Node* parent = node.getParent();
    return parent && (parent->hidesChildrenAt(location) || isClippedAt(*parent, location));
}

}  // namespace

void EventDispatcher::queueTouch(TouchPhase phase, Vec2 pixel, int id) {
    queue_.push_back([=, this] { dispatchTouch(phase, pixel, id); });
}

void EventDispatcher::queueKey(KeyPhase phase, Key key) {
    const auto callback = phase == KeyPhase::Pressed ? &KeyListener::onPressed : &KeyListener::onReleased;
    queue_.push_back([=, this] {
        if (enabled_) offer(callback, KeyEvent{{}, key});
    });
}

void EventDispatcher::queueText(std::string text) {
    queue_.push_back([this, text = std::move(text)] {
        if (enabled_) offer(&KeyListener::onText, TextEvent{{}, text});
    });
}

void EventDispatcher::queueWheel(Vec2 pixel, Vec2 notches) {
    queue_.push_back([=, this] {
        if (enabled_) offer(&WheelListener::onWheel, WheelEvent{{}, Viewport::instance().toDesign(pixel), notches});
    });
}

void EventDispatcher::dispatchQueued() {
    // The queue is emptied before anything runs. Input that a callback queues lands in the new
    // queue and waits for the next call, instead of growing the vector being walked.
    for (const auto& dispatch : std::exchange(queue_, {})) dispatch();
}

void EventDispatcher::dispatchTouch(TouchPhase phase, Vec2 pixel, int id) {
    const Viewport& viewport = Viewport::instance();
    const Vec2 location = viewport.toDesign(pixel);
    switch (phase) {
        case TouchPhase::Began:
            endTouch(TouchPhase::Cancelled, location, id);
            // No listener tests where a touch is, and one on a bar would reach what lies just beside the visible area.
            if (enabled_ && viewport.showsPixel(pixel)) beginTouch(location, id);
            break;
        case TouchPhase::Moved: moveTouch(location, id); break;
        case TouchPhase::Ended:
        case TouchPhase::Cancelled: endTouch(phase, location, id); break;
    }
}

void EventDispatcher::captureTouch(int id, const TouchListener& captor) {
    const auto found = fingers_.find(id);
    if (found == fingers_.end()) return;

    Finger& finger = found->second;
    // Moving to where the finger already is gives the cancel a delta of zero.
    Touch touch = finger.moveTo(finger.last, id);
    const auto claimants = finger.claimants;
    // Narrowed before any callback runs, so that one which moves or ends this finger reaches only
    // the captor. The finger is not touched after this, as a callback may erase it.
    std::erase_if(finger.claimants, [&](const TouchListener* listener) { return listener != &captor; });
    for (const auto& listener : claimants) {
        const Node* node = listener->getNode();
        // Asks whether the node runs, not whether the listener is listening: a disabled one must
        // still hear its cancel.
        if (listener != &captor && node && node->isRunning()) call(listener->onCancelled, touch);
    }
}

void EventDispatcher::dispatchCustom(std::string_view name, const void* data) {
    for (const auto& listener : listenersFromTop<CustomListener>()) {
        if (listener->name != name || !listener->isListening()) continue;
        if (const auto callback = listener->onEvent) callback(data);
    }
}

void EventDispatcher::removeCustomListeners(std::string_view name) {
    for (const auto& listener : listenersFromTop<CustomListener>()) {
        if (listener->name == name) listener->remove();
    }
}

Touch EventDispatcher::Finger::moveTo(Vec2 location, int id) {
    // With last at (10, 10), a move to (15, 10) reports (10, 10) as previous, a delta of (5, 0),
    // and leaves last at (15, 10).
    return {{}, id, location, std::exchange(last, location), start};
}

void EventDispatcher::beginTouch(Vec2 location, int id) {
    Finger finger{location, location, {}};
    Touch touch = finger.moveTo(location, id);
    for (const auto& listener : listenersFromTop<TouchListener>()) {
        if (!listener->isListening() || isClippedAt(*listener->getNode(), location)) continue;
        const auto onBegan = listener->onBegan;
        const bool claimed = onBegan && onBegan(touch);
        if (claimed) finger.claimants.push_back(listener);
        // A stop ends the search even if nobody claimed; swallowing counts only with a claim.
        if (touch.isStopped() || (claimed && listener->swallowsTouches)) break;
    }
    // Stored after all callbacks, so a captureTouch made inside onBegan does not affect this
    // finger. It is stored even with no claimants, and its later steps then reach nobody.
    fingers_[id] = std::move(finger);
}

void EventDispatcher::moveTouch(Vec2 location, int id) {
    const auto finger = fingers_.find(id);
    if (finger == fingers_.end()) return;

    Touch touch = finger->second.moveTo(location, id);
    // A copy: a callback may capture the touch, or inject one that ends this finger.
    for (const auto& listener : std::vector(finger->second.claimants)) {
        // Looked up afresh by id, because an earlier callback may have captured the touch or ended
        // the finger.
        if (!listener->isListening() || !isClaimant(*listener, id)) continue;
        call(listener->onMoved, touch);
        if (touch.isStopped() || listener->swallowsTouches) break;
    }
}

bool EventDispatcher::isClaimant(const TouchListener& listener, int id) const {
    const auto finger = fingers_.find(id);
    return finger != fingers_.end() &&
           std::ranges::count(finger->second.claimants, &listener, &RefPtr<TouchListener>::get);
}

void EventDispatcher::endTouch(TouchPhase phase, Vec2 location, int id) {
    // Taken out of the map first, so a callback that ends the same id again finds nothing, and one
    // that begins it anew is not overwritten.
    auto entry = fingers_.extract(id);
    if (entry.empty()) return;

    Finger& finger = entry.mapped();
    Touch touch = finger.moveTo(location, id);
    // A claimant from which the end is kept hears a cancel instead, so that nothing stays pressed.
    bool cancelled = phase == TouchPhase::Cancelled;
    for (const auto& listener : finger.claimants) {
        const Node* node = listener->getNode();
        if (!node || !node->isRunning()) continue;
        if (cancelled || !listener->isListening()) {
            call(listener->onCancelled, touch);
        } else {
            call(listener->onEnded, touch);
            // Once set it stays set: if the first of three claimants swallows the end, the other
            // two hear a cancel.
            cancelled = touch.isStopped() || listener->swallowsTouches;
        }
    }
}

}  // namespace engine
