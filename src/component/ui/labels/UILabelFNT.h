#pragma once

/// A label in a bitmap font, which can count from one number to another, with a ticking sound.

#include <optional>

#include "component/ui/labels/UILabelBase.h"

namespace cc {

class UILabelFNT : public CreateT<UILabelFNT, UILabelBase> {
public:
    using Format = std::function<std::string(int)>;

    UILabelFNT(const std::string& formName, const std::string& elementName, const UISourceControlData& data);

    using UILabelBase::setString;
    /// Ends a count that is under way.
    void setString(const std::string& text) override;
    /// Counts for as many ticks as the layout says; with none, `to` shows at once.
    void setString(int from, int to, Format format = {});
    void reset(int value) { setString(value); }

    /// Is given the step, each time the count changes the label.
    void setStepCallback(std::function<void(float)> callback) { onStep_ = std::move(callback); }
    void setFinishCallback(std::function<void()> callback) { onFinish_ = std::move(callback); }
    /// Starts at a value of the layout's, and rises by another with each tick of the sound.
    float getTickValue() const { return tickStart_ + tickStep_ * static_cast<float>(count_ ? count_->ticks : 0); }

    void update(float seconds) override;

private:
    struct Count {
        int from;
        int to;
        Format format;
        int frame = 0;
        int ticks = 0;
    };

    void show(const Count& count, int value);
    void playTick();
    void finishCount();

    int countFrames_;
    std::string tickSound_;
    int tickInterval_;
    float tickStart_;
    float tickStep_;

    std::optional<Count> count_;
    std::function<void(float)> onStep_;
    std::function<void()> onFinish_;
};

}  // namespace cc
