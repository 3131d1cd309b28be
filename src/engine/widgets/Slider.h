#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"

namespace engine {

class LoadingBar;
class Sprite;
class TouchListener;

/// A knob that the player drags along a track to choose a whole number from 0 to a maximum, 100 at first.
/// It is anchored at its centre and has the size of the track's picture until it is given another.
class Slider : public Node {
public:
    /// Any of them may be empty.
    struct Pictures {
        std::string track;
        std::string progress;
        std::string knob;
    };

    explicit Slider(const Pictures& pictures);

    /// Clamped to 0..maximum. Does not call the listener.
    void setValue(int value);
    int getValue() const { return value_; }
    /// At least 1.
    void setMaximum(int maximum);
    int getMaximum() const { return maximum_; }

    /// Called when the player changes the value.
    void setOnChanged(std::function<void(int value)> callback) { onChanged_ = std::move(callback); }
    void setTouchEnabled(bool enabled);

    /// The track's picture, to tint or hide.
    Node& getTrack() const;

    void setContentSize(Size size) override;

private:
    void listenToTouches();
    void slideTo(Vec2 world);
    void refresh();

    RefPtr<LoadingBar> track_;
    RefPtr<LoadingBar> progress_;
    RefPtr<Sprite> knob_;
    RefPtr<TouchListener> listener_;
    std::function<void(int)> onChanged_;
    int value_ = 0;
    int maximum_ = 100;
};

}  // namespace engine
