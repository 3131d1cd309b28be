#pragma once

/// A button. A click calls its touch-end callback and then runs the click action of its layout.
/// It takes no press while it is hidden, entering or leaving, and doesn't click if it was scrolled away meanwhile.

#include <optional>

#include "component/ui/controls/UIAniBox.h"

namespace engine {
struct Touch;
}

namespace cc {

class UIButton : public CreateT<UIButton, UIAniBox> {
public:
    UIButton(const std::string& formName, const std::string& elementName, const UISourceControlData& data);
    /// For buttons made in code, which then call one of the `initWith`.
    UIButton() = default;

    /// As large as the animation's collision box.
    void initWith(const std::string& fileName, int action, AniPlayState state, TouchMode mode);
    /// With the rectangle and animation of a block of the form file.
    void initWith(int form, int block, TouchMode mode);

    bool isPressed() const { return pressed_; }

    void setTouchingCallback(TouchCallback callback) override;
    void setTouchDoubleCallback(TouchCallback callback) override;
    void setTouchAndHoldCallback(TouchCallback callback, float seconds) override;
    /// Concerns this button alone: the rest of the screen stays touchable.
    void setTouchEnable(bool enable) override { touchEnabled_ = enable; }
    bool isTouchEnable() const override { return touchEnabled_; }

    void update(float seconds) override;
    void onExit() override;

private:
    enum class PressLook { Scale = 0, SecondAnimation = 1 };

    void listen(TouchMode mode);
    bool beginPress(const engine::Touch& touch);
    void movePress(const engine::Touch& touch);
    void endPress(const engine::Touch& touch);
    void cancelPress();
    void detectDoubleTap();
    void setPressed(bool pressed);
    void showFeedback(int actionId, EditorAniID animation, float scale);

    TouchMode touchMode_ = TouchMode::OneByOne;
    PressLook pressLook_ = PressLook::Scale;
    AniPlayState playState_ = AniPlayState::Loop;
    int pressAction_ = kNoAction;
    int releaseAction_ = kNoAction;
    int clickAction_ = kNoAction;
    bool touchEnabled_ = true;

    bool pressed_ = false;
    engine::Vec2 originWhenPressed_{0, 0};
    float heldSeconds_ = 0;
    bool holdReported_ = false;
    int ticks_ = 0;
    std::optional<int> lastPressTick_;
};

}  // namespace cc
