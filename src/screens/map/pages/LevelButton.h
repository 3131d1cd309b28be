#pragma once

#include <functional>

#include "component/ui/UIBase.h"

namespace cc {
class BaseAniPlayer;
}

/// One level on the map: locked, current or passed, with its number, its stars and any gift chest that stands on it.
/// A tap on an open one leads to its level-start form. A button whose level the catalogue lacks is not shown.
class LevelButton : public cc::CreateT<LevelButton, engine::Node> {
public:
    enum class State { Locked = 0, Current = 1, Passed = 2 };
    /// The present that marks the treat event on a locked level: first where it will begin, then where its stage ends.
    enum class LevelTargetState { TeaserAppears = 0, TeaserLeaves = 1, TargetAppears = 2, TargetLeaves = 3 };

    bool init();

    /// Pages move, and their buttons are given other levels.
    void setLevel(int level);
    int getLevel() const { return level_; }
    State getState() const { return state_; }
    /// Takes the state that the profile gives the level. A new top level stays locked until the map has opened it.
    void initNormal();
    void unlock() { initNormal(); }
    void switchState(State state);
    void setButtonVisibleAndTouch(bool on);

    /// Pops in the stars that the last play added, over `layer`. With none, `done` runs at once.
    void runStars(engine::Node& layer, std::function<void()> done);
    void playUnlockEffect(std::function<void()> done);
    void addButtonAppearEffect();
    void showLittleTargetAni(LevelTargetState state);

    void showMapGift();
    void hideMapGift();

    /// The button does not draw its own number. Its page draws all numbers after all buttons, which takes two draw
    /// calls for the page in place of two for each level.
    void drawNumber(engine::Renderer& renderer) const;

private:
    /// The animations of the skeleton "level_button", by position.
    enum class Look {
        TeachingStirs = 0,
        TeachingLocked = 2,
        Appears = 3,
        Locked = 4,
        Opens = 5,
        Open = 6,
        TargetLeaves = 12,
        TargetAppears = 13,
        Target = 14,
        TeaserLeaves = 15,
        TeaserAppears = 16,
        Teaser = 17,
    };

    int stars() const;
    bool isTeachingLevel() const;
    Look lockedLook() const;
    void refreshTouch();
    void loop(Look look);
    void playOnce(Look look, std::function<void()> then);
    void changeLook(Look transition, Look resting);
    void popStar(engine::Node& layer, int index, const std::function<void()>& done);
    void addBeginNextLevelButtonEffect(std::function<void()> done);
    void perFrameCheckGiftChange(int endTime);

    engine::RefPtr<cc::UIBase> control_;
    cc::UIBase* button_ = nullptr;
    cc::UIBase* number_ = nullptr;
    cc::BaseAniPlayer* player_ = nullptr;
    int level_ = 0;
    State state_ = State::Locked;
    bool isRevealed_ = true;
};
