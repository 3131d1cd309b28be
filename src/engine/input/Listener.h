#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Node;

/// What every callback is handed. Once it is stopped, no further listener hears of it.
class Event {
public:
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }

private:
    bool stopped_ = false;
};

/// One step of one finger, in world space. The first finger, and the mouse, is id 0.
struct Touch : Event {
    int id = 0;
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;

    Vec2 delta() const { return location - previousLocation; }
};

enum class Key { None = 0, Back = 6, Backspace, Delete, Enter, Left, Right, Home, End };

struct KeyEvent : Event {
    Key key = Key::None;
};

struct TextEvent : Event {
    std::string text;  ///< UTF-8.
};

struct WheelEvent : Event {
    Vec2 location;
    Vec2 notches;  ///< y is positive when the wheel turns away from the player.
};

/// Base of the listeners. One is given to a node with `Node::addListener`, goes with it, and hears
/// only while that node is running. The node that draws last is asked first, hidden or not.
class Listener : public Ref {
public:
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    Node* getNode() const { return node_; }
    bool isListening() const;

    /// Takes the listener off its node.
    void remove();

private:
    friend class Node;

    Node* node_ = nullptr;
    bool enabled_ = true;
};

/// Nobody tests for it whether a touch hits its node. If `onBegan` returns true the listener has claimed
/// the touch and hears the rest of it, ending with either `onEnded` or `onCancelled`.
class TouchListener : public Listener {
public:
    std::function<bool(Touch&)> onBegan;
    std::function<void(Touch&)> onMoved;
    std::function<void(Touch&)> onEnded;
    std::function<void(Touch&)> onCancelled;

    /// Keeps a claimed touch from the listeners below. It is read after each callback, so it may change in mid-touch.
    bool swallowsTouches = false;
};

class KeyListener : public Listener {
public:
    std::function<void(KeyEvent&)> onPressed;
    std::function<void(KeyEvent&)> onReleased;
    std::function<void(TextEvent&)> onText;
};

class WheelListener : public Listener {
public:
    std::function<void(WheelEvent&)> onWheel;
};

/// Hears `EventDispatcher::dispatchCustom` with its name. Sender and listener agree on what the data is.
class CustomListener : public Listener {
public:
    CustomListener(std::string_view name, std::function<void(const void* data)> onEvent)
        : name(name), onEvent(std::move(onEvent)) {}

    const std::string name;
    std::function<void(const void* data)> onEvent;
};

}  // namespace engine
