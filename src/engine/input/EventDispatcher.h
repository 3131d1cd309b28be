#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Service.h"
#include "engine/input/Listener.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };
enum class KeyPhase { Pressed, Released };

/// Hands input to the listeners of the overlay and the running scene, in reverse draw order.
///
/// The window, a test or a tutorial queues raw input, whose points are frame pixels with y down (see Viewport);
/// it is dispatched in the input step of the next tick.
class EventDispatcher : public Service<EventDispatcher> {
public:
    void queueTouch(TouchPhase phase, Vec2 pixel, int id = 0);
    void queueKey(KeyPhase phase, Key key);
    void queueText(std::string text);
    void queueWheel(Vec2 pixel, Vec2 notches);
    void dispatchQueued();

    /// Dispatches at once. A finger that begins again while it is down is cancelled first. One that begins outside the
    /// visible area (on a bar, see Viewport) reaches nothing until it ends.
    void dispatchTouch(TouchPhase phase, Vec2 pixel, int id = 0);
    /// Leaves the rest of a touch to one of the listeners that claimed it. The others hear a cancel now.
    void captureTouch(int id, const TouchListener& captor);
    void dispatchCustom(std::string_view name, const void* data = nullptr);
    void removeCustomListeners(std::string_view name);

    /// While disabled, no new touch begins and no key is heard.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

private:
    struct Finger {
        Vec2 start;
        Vec2 last;
        std::vector<RefPtr<TouchListener>> claimants;

        Touch moveTo(Vec2 location, int id);
    };

    void beginTouch(Vec2 location, int id);
    void moveTouch(Vec2 location, int id);
    bool isClaimant(const TouchListener& listener, int id) const;
    void endTouch(TouchPhase phase, Vec2 location, int id);

    std::vector<std::function<void()>> queue_;
    std::map<int, Finger> fingers_;
    bool enabled_ = true;
};

}  // namespace engine
