/*
 * Draws stretched pictures, progress timers and polygons into a grid of ten-unit cells and
 * compares the letters, the top row first. Each test reuses its node or scene for several shapes,
 * except the last.
 */
#include <algorithm>

#include "engine/nodes/DrawNode.h"
#include "engine/nodes/NineSliceSprite.h"
#include "engine/nodes/ProgressTimer.h"
#include "support/engine/GridTest.h"

namespace engine {
namespace {

using Shapes = support::GridTest;

TEST_F(Shapes, ANineSliceKeepsItsCornersUntilTheyMeet) {
    support::addPicture("frame", {"RGB", "YWY", "BGR"});
    auto* panel = place(NineSliceSprite::create("frame"));
    panel->setContentSize({40, 40});
    // The corners keep their 10 units, and the middle grows from 10 to 20.
    EXPECT_EQ(shown(), (Rows{"RGGB", "YWWY", "YWWY", "BGGR"}));

    // The insets give the stretched part, measured from the top left: the B of the first row. R
    // and G stay 10 wide to its left, and nothing is left over to its right.
    panel->setCapInsets({20, 0, 10, 10});
    EXPECT_EQ(shown(), (Rows{"RGBB", "RGBB", "YWYY", "BGRR"}));

    panel->setCapInsets({});
    // Two corners need 20 units but get 10, so each shrinks to 5; the scale of 2 makes that one
    // cell.
    panel->setContentSize({10, 10});
    panel->setScale(2);
    EXPECT_EQ(shown(), (Rows{"....", "....", "RB..", "BR.."}));
}

TEST_F(Shapes, AProgressTimerUncoversItsPicture) {
    using enum ProgressTimer::Type;
    support::addPicture("quarters", {"RG", "BY"}, 20);
    // Percentages outside 0 to 100 act as the nearest end. Radial starts at the top and goes
    // clockwise, so 25 uncovers the upper right quarter; reversed, 75 uncovers all but that one.
    const struct {
        ProgressTimer::Type type;
        bool reverse;
        float percentage;
        Rows expected;
    } cases[] = {
        {Radial, false, -5, {"....", "....", "....", "...."}},
        {Radial, false, 25, {"..GG", "..GG", "....", "...."}},
        {Radial, true, 75, {"RR..", "RR..", "BBYY", "BBYY"}},
        {Radial, false, 150, {"RRGG", "RRGG", "BBYY", "BBYY"}},
        {HorizontalBar, false, 75, {"RRG.", "RRG.", "BBY.", "BBY."}},
        {VerticalBar, true, 25, {"RRGG", "....", "....", "...."}},
    };
    for (const auto& [type, reverse, percentage, expected] : cases) {
        scene().removeAllChildren();
        auto* timer = place(ProgressTimer::create("quarters", type));
        timer->setReverseDirection(reverse);
        timer->setPercentage(percentage);
        EXPECT_EQ(shown(), expected) << percentage;
    }
}

TEST_F(Shapes, AConcavePolygonIsFilledWhicheverWayItWinds) {
    // The point at 20, 0 lies on the straight bottom edge, a corner without area that the filling
    // has to cope with.
    std::vector<Vec2> cup{{0, 40}, {0, 0}, {20, 0}, {40, 0}, {40, 30}, {30, 30}, {30, 10}, {10, 10}, {10, 40}};
    auto* shapes = add<DrawNode>();
    for (int winding = 0; winding < 2; ++winding) {
        shapes->clear();
        shapes->drawSolidPolygon(cup, support::colorOf('G'));
        EXPECT_EQ(shown(), (Rows{"G...", "G..G", "G..G", "GGGG"}));
        std::ranges::reverse(cup);
    }
}

TEST_F(Shapes, AnOutlinedRectangleIsHollow) {
    // The edges run through the middle of the cells, at 5 and 35 across and 5 and 25 up.
    add<DrawNode>(4)->drawRect({5, 5, 30, 20}, support::colorOf('R'));
    EXPECT_EQ(shown(), (Rows{"....", "RRRR", "R..R", "RRRR"}));
}

}  // namespace
}  // namespace engine
