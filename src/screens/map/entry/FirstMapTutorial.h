#pragma once

#include <functional>

#include "engine/scene/Node.h"

class ScrollMap;
class TileMap;

namespace cc {
class Spine;
class UIBase;
}  // namespace cc

/// The map while the teaching levels last: only Pip's camp, under a wall of cloud, with no level buttons.
///
/// Each win adds something to the camp, and then a bubble offers the next level. After the last one the player is
/// welcomed with a gift, the clouds part, and the road's buttons appear one by one.
class FirstMapTutorial : public engine::Node {
public:
    /// Closes the map off. `level` is the player's top level.
    FirstMapTutorial(cc::UIBase& form, ScrollMap& map, int level);

    // Set these, then call one of the two below.
    std::function<void()> onLevelOffered;
    std::function<void()> onBubbleShown;
    /// Comes in place of the other two when the tutorial ends.
    std::function<void()> onMapRevealed;

    /// The level before has just been won.
    void showProgress();
    /// Nothing has changed since the last visit.
    void resume();

private:
    void closeMapOff();
    float campPercent() const;
    void scrollToTeachingAniCenter();
    void showIntroBars();
    void hideIntroBars();

    void playFirstVisit();
    void playCampStep();
    void guideBubbleLogic();

    void welcome();
    void giveWelcomeGift();
    void partClouds();
    /// Returns how long that takes.
    float revealButtons(const TileMap& page, float delay);
    void endTour();

    cc::UIBase& form_;
    ScrollMap& map_;
    TileMap& camp_;
    TileMap& nextPage_;
    const int level_;
    cc::Spine* cloudWall_ = nullptr;
};
