/*
 * Compiles short layouts and checks the messages for bad ones and the sizes, places and drawing
 * order of good ones. The mistakes need just the compiler's message, while the LayoutSources tests
 * show the form and measure its elements.
 */
#include "support/component/UiTest.h"

namespace {

using engine::Vec2;

TEST(LayoutCompiler, NamesTheLineOfAMistake) {
    const std::pair<std::string, std::string> cases[] = {
        {"{picture: ui/none.png}", "ui/none.png"},
        {"{use: button, click: none}", "\"none\""},
        {"{animation: none/idle}", "none"},
        {"{type: bitmap_label, font: none.fnt}", "none.fnt"},
        {"{type: layer_group, members: [none]}", "\"none\""},
        {"{type: radio_group, members: [first, none]}", "this form has no element \"none\""},
        {"{type: rich_text, text: '<b>open'}", "not well formed"},
        {R"({type: rich_text, text: '<img src="none.png"/>'})", "none.png"},
        {"{type: wheel}", "wheel"},
        {"{text: Hi, insets: 4}", "unknown key \"insets\""},
        {"{picture: plate.png, insets: [1, 2]}", "\"insets\" takes one value or 4"},
        {"{name: first}", "the name \"first\" is taken, at layouts/form.yaml:2"},
        {"{size: 50% wide}", "expected a length"},
        {"{at: [40000, 0]}", "too large"},
        {"{type: touch_button, size: [200, 60]}", "at least 80"},
    };
    for (const auto& [element, complaint] : cases) {
        support::SourceFiles files = support::sharedStyles();
        files["layouts/form.yaml"] = "children:\n- {name: first}\n- " + element;
        EXPECT_THAT(support::mistakeIn(files),
                    AllOf(testing::StartsWith("layouts/form.yaml:3: "), testing::HasSubstr(complaint)));
    }
}

class LayoutSources : public support::UiTest {};

TEST_F(LayoutSources, SizesComeFromPicturesAndParents) {
    show(R"(
        - size: [400, 200]
          children:
            - {name: natural, picture: disc.png, scale: 2}
            - {name: filling}
            - {name: share, size: [100% - 40, 25%], at: [10%, 0]})");
    EXPECT_EQ(element("natural").getContentSize(), (engine::Size{96, 96}));
    EXPECT_EQ(element("filling").getContentSize(), (engine::Size{400, 200}));
    // The width is 400 - 40 = 360 and the height 200 / 4 = 50. The parent's middle is at 360, 640
    // and 10% of 400 moves the element 40 right, so its left edge is 400 - 180 = 220 and its lower
    // edge 640 - 25 = 615.
    EXPECT_EQ(element("share").getDesignRect(), (engine::Rect{220, 615, 360, 50}));
}

TEST_F(LayoutSources, SpreadChildrenFormCentredRowsAndDrawInTheOrderWritten) {
    show(R"(
        - spread: [100, 50]
          columns: 2
          children: [{name: c}, {name: b, z: 70}, {name: a}])");
    EXPECT_EQ(element("c").getPosition(), Vec2(-50, 25));
    EXPECT_EQ(element("b").getPosition(), Vec2(50, 25));
    // The third child is alone in its row, so it is centred at 0.
    EXPECT_EQ(element("a").getPosition(), Vec2(0, -25));
    EXPECT_EQ(element("c").getLocalZOrder(), 1);
    // One above the 70 of b, so that a is still drawn after it.
    EXPECT_EQ(element("a").getLocalZOrder(), 71);
}

}  // namespace
