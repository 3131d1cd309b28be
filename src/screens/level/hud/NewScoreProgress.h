#pragma once

#include <array>

#include "component/ui/UIBase.h"

namespace cc {
class UIAniBox;
class UIProgressBar;
}  // namespace cc

/// The score, and a bar that is full at the level's three-star score. The number changes at once. The bar runs after
/// it, and lights each star as it gets there.
class NewScoreProgress : public cc::CreateT<NewScoreProgress, engine::Node> {
public:
    NewScoreProgress(int star1, int star2, int star3);

    void setScore(int score);
    int litStars() const;

    void update(float seconds) override;

private:
    struct Star {
        int score = 0;
        cc::UIAniBox* light = nullptr;
    };

    int fullScore() const;
    void setStarPos();
    void addHead();
    void judgeStarState(int score);

    cc::UIBase& control_;
    cc::UIProgressBar* bar_;
    std::array<Star, 3> stars_;

    int targetScore_ = 0;
    float shownScore_ = 0;
    float step_ = 0;
    bool isBarRunning_ = false;
};
