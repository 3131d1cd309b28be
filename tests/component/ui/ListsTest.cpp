/*
 * Checks where lists, flow panels and scroll views put their children, and how dragging moves
 * them. The List fixture has eight rows in a window that shows three, so most expected values
 * follow from the window's edges and the row height. The Containers tests build what they need
 * themselves. Positions are world coordinates with y pointing up, except the home positions of
 * flow items, which count from the panel's middle.
 */
#include "component/ui/lists/UIFlowLayoutPanel.h"
#include "component/ui/lists/UIListView.h"
#include "component/ui/lists/UIScrollView.h"
#include "support/component/UiTest.h"

namespace cc {
namespace {

using engine::Vec2;

UIBase* itemOfSize(engine::Size size) {
    UIBase* item = UIBase::create();
    item->setContentSize(size);
    return item;
}

/// The window spans y = 490 to 790, and the rows are 100 high.
class List : public support::UiTest {
protected:
    List() {
        // z is 9 - n, so row8 has the lowest z and comes first. Its middle is at 790 - 50 = 740,
        // and row7 follows at 640.
        show(R"(
            - type: list
              name: list
              size: [400, 300]
              children:
                - each n in 1..8: {type: touch_button, name: row$n, size: [400, 100], z: $(9 - n)})");
        for (UIBase* row : list().getElements()) {
            row->setTouchEndCallback([this](UIBase* self) { clicks += self->getElementName(); });
        }
    }

    static UIListView& list() { return element<UIListView>("list"); }

    std::string clicks;
};

TEST_F(List, ShowsItsChildrenInZOrderAndAnEntranceLeavesThemThere) {
    ui().getCurrentForm()->runEnterAction();
    EXPECT_EQ(centreOf("row8"), Vec2(360, 740));
    EXPECT_EQ(centreOf("row7"), Vec2(360, 640));
    EXPECT_EQ(list().getLengthOfListview(), 800);
}

TEST_F(List, ADragThatStartsOnAButtonScrollsWithoutClicking) {
    drag({360, 620}, {360, 680});
    EXPECT_GT(list().getCurrentScrollPercent(), 0);
    EXPECT_EQ(clicks, "");

    // At the end, row3, row2 and row1 fill the window, and row4 lies just above it, from 790 to
    // 890.
    list().jumpToPercent(100);
    tapOn("row1");
    tapOn("row4");
    EXPECT_EQ(clicks, "row1") << "row 4 is out of view";
}

TEST_F(List, StandsStillWhileScrollChecksAreIgnored) {
    ui().setIgnoreScrollCheck(true);
    drag({360, 520}, {360, 760});
    EXPECT_EQ(list().getCurrentScrollPercent(), 0);
    ui().setIgnoreScrollCheck(false);
    // The same drag scrolls once the flag is off, so it was the flag that held the list still.
    drag({360, 520}, {360, 760});
    EXPECT_GT(list().getCurrentScrollPercent(), 0);
}

TEST_F(List, EmptyingItForgetsTheLayoutsItems) {
    list().removeAllItems();
    UIBase* item = itemOfSize({200, 50});
    list().pushBackCustomItem(item);
    tick();
    EXPECT_EQ(list().find("row1"), nullptr);
    // The item is 50 high and stands at the very top: 790 - 25 = 765. Had the layout kept the old
    // rows, it would come below them.
    EXPECT_EQ(item->getTouchRectInWorldTransform().centre(), Vec2(360, 765));
}

TEST_F(List, APoolServesAThousandRowsWithAFewNodes) {
    int made = 0;
    // Nodes are reused for other rows, so an entry holds good only while its row is in view.
    std::map<int, engine::Node*> rows;
    list().setUseItemPoolMode({.count = 1000,
                               .create =
                                   [&] {
                                       return ++made, itemOfSize({400, 100});
                                   },
                               .fill = [&](engine::Node* row, int index) { rows[index] = row; }});
    EXPECT_FALSE(list().isLoadingAllItemComplete());
    list().jumpToPercent(100);
    tick();
    // Three rows of 100 fill the window, so the end shows 997 to 999. The limit on made allows one
    // node more than that.
    EXPECT_EQ(list().getCurMinAndMaxIndex(), std::pair(997, 999));
    EXPECT_EQ(rows.at(999)->convertToWorldSpace({0, 0}), Vec2(360, 540));
    EXPECT_LE(made, 4);
    EXPECT_EQ(list().getItemIndexByContainerPos({0, list().getItemContainerPosXorYByIndex(500)}), 500);
}

TEST_F(List, ALimitedFlickTravelsOneItem) {
    CustomListView& view = *list().getListView();
    view.setMagnet(CustomListView::Magnet::Top);
    view.setAttenuatingAutoScrollTimeFunc([](float) { return 0.2f; });
    view.setMaxItemsPerFlick(1);
    // The drag covers only 40. The magnet carries row7 on to the top place, 100 above where it
    // started.
    drag({360, 600}, {360, 640}, 1);
    tickSeconds(0.5f);
    EXPECT_EQ(centreOf("row7"), Vec2(360, 740));
}

class Containers : public support::UiTest {};

TEST_F(Containers, AFlowWrapsItsItemsAndGrowsToHoldThem) {
    show("- {type: flow, name: flow, size: [250, 100], gap: 10, rows: centre, items: top, block: top}");
    auto& flow = element<UIFlowLayoutPanel>("flow");
    flow.setAutoLayout(false);
    for (float height : {60.f, 40.f, 50.f}) flow.pushBack(itemOfSize({100, height}));
    flow.doLayout();

    std::vector<Vec2> homes;
    for (const UIBase* item : flow.getElements()) homes.push_back(item->getHomePosition());
    // Two items and a gap take 210 of the 250, and a third would need 320, so it wraps. The rows
    // start at y = 50, half the declared height. The first is 60 high, so the second starts at 50
    // - 60 - 10 = -20 and its item's middle is at -45. The height grows to 60 + 10 + 50 = 120.
    EXPECT_THAT(homes, testing::ElementsAre(Vec2(-55, 20), Vec2(55, 30), Vec2(0, -45)));
    EXPECT_EQ(flow.getContentSize(), (engine::Size{250, 120}));

    flow.removeAll();
    // Removal takes effect with the next tick; until then the items are still listed.
    EXPECT_EQ(flow.getElements().size(), 3u);
    tick();
    EXPECT_THAT(flow.getElements(), testing::IsEmpty());
}

TEST_F(Containers, WhatIsAddedToAScrollViewScrolls) {
    auto* view = add<UIScrollView>(engine::Size{720, 1280}, UIScrollView::Direction::Vertical);
    engine::Node* page = engine::Node::create();
    page->setContentSize({720, 3000});
    view->addChild(page, 5);
    view->getScrollView()->jumpToTop();
    // The page's top edge meets the top of the screen, so the page has become part of what the
    // view scrolls.
    EXPECT_EQ(page->convertToWorldSpace({0, 3000}), Vec2(0, 1280));
    EXPECT_EQ(page->getLocalZOrder(), 5);

    view->removeChild(page);
    EXPECT_EQ(page->getParent(), nullptr);
}

}  // namespace
}  // namespace cc
