/*
 * Builds the scrolling road and keeps its few page nodes in place as the view moves. init loads
 * the pages first, because their level counts and heights form the stack that tells where each
 * page goes and which level it starts with. The scroll listener then refreshes the pages that the
 * view touches. A refresh moves a page node and renumbers its buttons, so a button's position
 * holds only after its level's page has been refreshed.
 */
#include "screens/map/ScrollMap.h"

#include <algorithm>

#include "common/Tools.h"
#include "component/ui/lists/UIScrollView.h"
#include "engine/base/Log.h"
#include "engine/input/Listener.h"
#include "engine/scene/Viewport.h"
#include "engine/tmx/TiledMap.h"
#include "screens/map/MapLevels.h"
#include "screens/map/pages/TileMap.h"

namespace {

using engine::Vec2;

constexpr auto kBackdropFile = "background/background0.tmx";
constexpr auto kFirstPageFile = "background/background1.tmx";
constexpr const char* kCyclePageFiles[] = {"background/background2.tmx", "background/background3.tmx",
                                           "background/background4.tmx"};

/// Where a level is brought to, as a share of the view's height from its bottom.
constexpr float kReadingLine = 0.4f;
constexpr float kBottomPercent = 100;

engine::Size screenSize() {
    return engine::Viewport::instance().getVisibleSize();
}

PageStack::Shape shapeOf(const TileMap& page) {
    return {static_cast<int>(page.buttons().size()), static_cast<int>(page.getContentSize().height)};
}

TileMap* createPage(const char* file) {
    TileMap* page = TileMap::create(file);
    // A page has to add both levels and height, or the stack couldn't match a level or a scroll
    // position to it.
    if (page && shapeOf(*page).levels > 0 && shapeOf(*page).height > 0) return page;
    engine::logError("{} is no page of the map", file);
    return nullptr;
}

}  // namespace

bool ScrollMap::init() {
    if (!createPages()) return false;
    createView();
    addBackdrop();
    refreshPageWithIndex(PageStack::kFirstPage);
    firstPage_->addTeachingAnimationInFirstMap();
    openWholeMap();

    addListener(engine::make<engine::CustomListener>(BrevloBible::EVENT_JUMP_LEVEL, [this](const void* level) {
        if (level) jumpToLevelId(*static_cast<const int*>(level));
    }));
    return true;
}

bool ScrollMap::createPages() {
    std::vector<PageStack::Shape> cycle;
    for (const char* file : kCyclePageFiles) {
        TileMap* page = createPage(file);
        if (!page) return false;
        cyclePages_.emplace_back(page);
        cycle.push_back(shapeOf(*page));
    }
    firstPage_ = createPage(kFirstPageFile);
    if (!firstPage_) return false;

    stack_ = PageStack(shapeOf(*firstPage_), std::move(cycle));
    topPageIndex_ = stack_.getPageIndexWithLevel(LevelCatalogue::instance().levelCount());
    return true;
}

void ScrollMap::createView() {
    auto* control = cc::UIScrollView::create(screenSize(), cc::UIScrollView::Direction::Vertical);
    control->setScrollBarEnabled(false);
    addChild(control);
    view_ = control->getScrollView();
    view_->setScrollListener([this](engine::ScrollView::ScrollEvent event) {
        if (event == engine::ScrollView::ScrollEvent::ContainerMoved) scrollViewDidScroll();
    });
}

void ScrollMap::addBackdrop() {
    auto* backdrop = engine::TiledMap::create(kBackdropFile);
    if (!backdrop) return;
    backdropHeight_ = backdrop->getContentSize().height;
    // With its top edge at the container's y of 0, the backdrop hangs below the road and shows
    // when the road is pulled up past its lower end.
    backdrop->setAnchorPoint({0, 1});
    backdrop->setPositionX((screenSize().width - backdrop->getContentSize().width) / 2);
    view_->getInnerContainer()->addChild(backdrop);
}

void ScrollMap::limitHeight(float screens) {
    view_->setInnerContainerSize({screenSize().width, screenSize().height * screens});
}

void ScrollMap::openWholeMap() {
    // Resizing may shift the container, so its position is saved here and put back afterwards.
    const Vec2 position = view_->getInnerContainerPosition();
    // Where the page above the top one would begin is the height of the whole road: with three
    // pages of 1000 each, that is 3000.
    const int height = stack_.getPagePositionYWithIndex(topPageIndex_ + 1);
    view_->setInnerContainerSize({screenSize().width, static_cast<float>(height)});
    view_->setInnerContainerPosition(position);
}

// Pages.

TileMap& ScrollMap::pageAt(int index) const {
    // With three cycle pages, indices 3 and 6 share one node and 4 and 7 the next. Pages one or
    // two apart never share, so a page and its two neighbours can stand at once.
    return index == PageStack::kFirstPage ? *firstPage_ : *cyclePages_[index % cyclePages_.size()];
}

TileMap& ScrollMap::getPageWithLevel(int level) const {
    return pageAt(stack_.getPageIndexWithLevel(level));
}

LevelButton* ScrollMap::getButtonWithLevel(int level) const {
    return getPageWithLevel(level).getButtonWithLevel(level);
}

Vec2 ScrollMap::getButtonPositionAtMapWithLevel(int level) const {
    const TileMap& page = getPageWithLevel(level);
    return page.getPosition() + page.getButtonPositionWithLevel(level);
}

void ScrollMap::refreshPageWithIndex(int index) {
    // Lets placePagesAround ask for the neighbour below the first page.
    if (index < PageStack::kFirstPage) return;
    TileMap& page = pageAt(index);
    page.refreshAllButton(stack_.getStartLevelWithPageIndex(index));
    page.setPositionY(static_cast<float>(stack_.getPagePositionYWithIndex(index)));
    // Lower pages draw over higher ones, so what stands near a page's top may reach across the seam.
    const int z = topPageIndex_ - index;
    if (page.getLocalZOrder() != z) page.setLocalZOrder(z);
    // Added on first use; later refreshes only move the node.
    if (!page.getParent()) view_->getInnerContainer()->addChild(&page);
}

void ScrollMap::placePagesAround(int level) {
    const int index = stack_.getPageIndexWithLevel(level);
    for (const int neighbour : {index - 1, index, index + 1}) refreshPageWithIndex(neighbour);
}

void ScrollMap::scrollViewDidScroll() {
    const Vec2 position = view_->getInnerContainerPosition();
    // Stops the pull at the backdrop's height. Without a backdrop that height is 0, and the road
    // can't be pulled past its lower end.
    if (position.y > backdropHeight_) return view_->setInnerContainerPosition({position.x, backdropHeight_});

    // The container's y is negative once scrolled up. At -1500 on a screen 1000 high the view
    // spans 1500 to 2500, so the pages from the one at 1500 to the one at 2501 are refreshed.
    const int lowest = stack_.getPageIndexWithPositionY(static_cast<int>(-position.y));
    const int highest = stack_.getPageIndexWithPositionY(static_cast<int>(screenSize().height - position.y) + 1);
    for (int index = lowest; index <= highest; ++index) refreshPageWithIndex(index);
}

// Moving the view.

float ScrollMap::getScrollorPercentWhenPosInCenter(Vec2 point) const {
    const float range = view_->getInnerContainerSize().height - screenSize().height;
    if (range <= 0) return kBottomPercent;
    // 100 percent is the bottom and 0 the top. With a screen of 1000 and a container of 5000, a
    // point at 2400 gives (2400 - 400) / 4000 = 0.5, so 50 percent. Points too near either end are
    // clamped.
    const float shareAboveBottom = (point.y - screenSize().height * kReadingLine) / range;
    return kBottomPercent * (1 - std::clamp(shareAboveBottom, 0.f, 1.f));
}

float ScrollMap::percentOfLevel(int level) {
    // The node may still stand at another stretch of the road, and the button's position would
    // then be wrong.
    refreshPageWithIndex(stack_.getPageIndexWithLevel(level));
    return getScrollorPercentWhenPosInCenter(getButtonPositionAtMapWithLevel(level));
}

void ScrollMap::jumpToLevelId(int level) {
    level = mapLevels::nearest(level);
    // The view may reach into the neighbours after the jump, so they are placed too.
    placePagesAround(level);
    view_->jumpToPercent(percentOfLevel(level));
}

void ScrollMap::scrollToLevelId(int level, std::function<void()> callback, float seconds) {
    view_->scrollToPercent(percentOfLevel(mapLevels::nearest(level)), seconds);
    // The target may share its page node with what is in view now.
    scrollViewDidScroll();
    Tools::doDelayAction(this, seconds, std::move(callback));
}
