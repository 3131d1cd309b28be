#pragma once

#include <functional>
#include <vector>

#include "component/CreateT.h"
#include "engine/scene/Node.h"
#include "screens/map/pages/PageStack.h"

class LevelButton;
class TileMap;

namespace engine {
class ScrollView;
}

namespace BrevloBible {
/// A custom event that makes the map jump. Its data is the level, an int.
inline constexpr auto EVENT_JUMP_LEVEL = "EVENT_JUMP_LEVEL";
}  // namespace BrevloBible

/// The road between the levels, which scrolls upwards from level 1.
///
/// However many levels there are, it has four pages: the first, and three that take turns above it. As the view moves,
/// each of those is put where it is needed next and its buttons are renumbered. So a level has a button only while it
/// is in or near the view. What plays out on the map when it opens is in the folder entry/.
class ScrollMap : public cc::CreateT<ScrollMap, engine::Node> {
public:
    /// False if a page can't be read or has no levels.
    bool init();

    engine::ScrollView& view() const { return *view_; }
    TileMap& firstPage() const { return *firstPage_; }
    /// The page node that holds the level, whether or not it shows that stretch of the map now.
    TileMap& getPageWithLevel(int level) const;
    /// Null while the level's page node is in use elsewhere.
    LevelButton* getButtonWithLevel(int level) const;
    /// In the space of the view's container. The level's page must be in place.
    engine::Vec2 getButtonPositionAtMapWithLevel(int level) const;
    /// Puts the level's page and its two neighbours in place.
    void placePagesAround(int level);

    // Moving the view. A level that the catalogue lacks stands for the nearest that it has.

    void jumpToLevelId(int level);
    /// The callback comes after so many seconds even if the player interrupts the scroll.
    void scrollToLevelId(int level, std::function<void()> callback, float seconds);
    /// The percent that brings a point of the map a little below the middle of the view.
    float getScrollorPercentWhenPosInCenter(engine::Vec2 point) const;

    /// Keeps the view within so many screens from the bottom.
    void limitHeight(float screens);
    /// Lets the view reach the last level's page again, without moving it.
    void openWholeMap();

private:
    bool createPages();
    void createView();
    void addBackdrop();
    TileMap& pageAt(int index) const;
    void refreshPageWithIndex(int index);
    void scrollViewDidScroll();
    /// Places the level's page.
    float percentOfLevel(int level);

    engine::ScrollView* view_ = nullptr;
    engine::RefPtr<TileMap> firstPage_;
    std::vector<engine::RefPtr<TileMap>> cyclePages_;
    PageStack stack_;
    int topPageIndex_ = PageStack::kFirstPage;
    float backdropHeight_ = 0;
};
