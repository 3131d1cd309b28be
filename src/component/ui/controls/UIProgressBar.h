#pragma once

/// A bar, or a radial timer, that is filled to a percentage. A second bar behind it may trail after it.

#include "component/ui/UIBase.h"
#include "engine/widgets/LoadingBar.h"

namespace cc {

/// The engine's bar already fills from any of the four sides.
using LoadingBarExtend = engine::LoadingBar;

class UIProgressBar : public CreateT<UIProgressBar, UIBase> {
public:
    using Direction = LoadingBarExtend::Direction;

    struct Look {
        std::string picture;
        engine::Rgba colour;
    };

    UIProgressBar(const std::string& formName, const std::string& elementName, const UISourceControlData& data);
    /// Bars made in code are as large as their picture.
    UIProgressBar(const Look& bar, float percent, Direction direction = Direction::FromLeft);
    UIProgressBar(const Look& bar, float percent, const Look& trail, int trailFrames);

    /// The bar itself always follows at once; `immediate` makes the trail do so too.
    void setPercent(float percent, bool immediate = true);
    void setPercent(float value, float maximum, bool immediate);
    /// As it was given: it may lie above 100.
    float getPercent() const { return percent_; }

    void setDirection(Direction direction);
    void setCapInsets(const engine::Rect& centre);
    void setScale9Enabled(bool enabled);
    void resetBarSize(engine::Size size);
    void setBaseLoadingBarTexture(const std::string& picture);
    void setTrackLoadingBarTexture(const std::string& picture);

    /// Null for a radial one.
    LoadingBarExtend* getBaseBar() const { return dynamic_cast<LoadingBarExtend*>(bar_.get()); }
    LoadingBarExtend* getTrackBar() const { return dynamic_cast<LoadingBarExtend*>(trail_.get()); }

    /// Called on every tick.
    void setUpdateCallback(std::function<void(UIProgressBar*)> callback);
    void update(float seconds) override;

private:
    enum class Shape { Bar, Radial };

    engine::Node* addGauge(const Look& look, Shape shape, int z);
    void addTrail(const Look& look, Shape shape, int frames);
    void addDecoration(bool behind);
    void forEachBar(const std::function<void(LoadingBarExtend&)>& change);
    float trailPercent() const;

    /// Each is a LoadingBarExtend or an engine::ProgressTimer.
    engine::RefPtr<engine::Node> bar_;
    engine::RefPtr<engine::Node> trail_;
    float percent_ = 0;
    float trailStart_ = 0;
    int trailFrames_ = 0;
    int trailFramesLeft_ = 0;
    std::function<void(UIProgressBar*)> onUpdate_;
};

}  // namespace cc
