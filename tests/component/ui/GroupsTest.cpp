/*
 * Drives a group that folds into a check box, and a strip of tabs whose entries change width, with
 * taps and drags on a 720 by 1280 screen. Each fixture builds its layout from YAML and lets a
 * second pass, so a test starts once the opening movement is over. The test then acts, ticks and
 * reads positions back: a few ticks catch a control while it moves, and a second or more shows
 * where it comes to rest.
 */
#include "component/editorData/EditorDataManager.h"
#include "component/ui/controls/UICheckBox.h"
#include "component/ui/controls/UIShrinkGroup.h"
#include "component/ui/tabs/UIDynamicCheckBoxGroup.h"
#include "support/component/UiTest.h"

namespace cc {
namespace {

using engine::Vec2;

// The members list reads in threes: a name, the level that lets it in, and its rank. So c needs
// level 0 and ranks third, late needs level 5 and ranks first, and b needs level 0 and ranks
// second. The places are the x values the children start with: 0, 100 and 200.
struct ShrinkGroup : support::UiTest {
    ShrinkGroup() {
        show(R"(
  - {name: toggle, type: check_box, size: 100, at: [-300, 0], checked: true}
  - {name: door, size: 10, at: [0, 500]}
  - name: group
    type: shrink_group
    toggle: toggle
    members: [c, 0, 3, late, 5, 1, b, 0, 2]
    level_variable: 0
    appear_at: door
    children:
      - {name: late, picture: disc.png, at: [0, 0]}
      - {name: b, picture: disc.png, at: [100, 0]}
      - {name: c, picture: disc.png, at: [200, 0]}
)",
             {{"variables.yaml", "level: global"}});
        EditorDataManager::instance().initSystemVariatesAndQuestVarWithFile("Scene/questvar.bin");
        tickSeconds(1);
    }

    /// The members that show, each with its x from the middle of the screen.
    static std::string row() {
        std::string shown;
        for (const std::string name : {"late", "b", "c"}) {
            UIBase* member = element("group").find(name);
            if (member && member->isVisible())
                shown += name + "@" + std::to_string(std::lround(centreOf(name).x - 360)) + " ";
        }
        return shown;
    }
};

TEST_F(ShrinkGroup, MembersFillTheSlotsAsTheLevelLetsThemInAndCloseUpWhenOneGoes) {
    EXPECT_EQ(row(), "b@0 c@100 ");

    // Level 5 lets late in. One tick later it stands at the door, and within a second it has the
    // first place, with b and c each moved on by one.
    EditorDataManager::instance().setSystemVariateValue(0, 5);
    tick();
    EXPECT_EQ(centreOf("late"), centreOf("door"));
    tickSeconds(1);
    EXPECT_EQ(row(), "late@0 b@100 c@200 ");

    element<UIShrinkGroup>("group").removeSpecifyChildByName("b");
    tick(2);
    element<UIShrinkGroup>("group").showChildInUpdate(true);
    tickSeconds(1);
    EXPECT_EQ(row(), "late@0 c@100 ");
}

TEST_F(ShrinkGroup, TheCheckBoxFoldsItAndIgnoresTapsWhileItMoves) {
    tapOn("toggle");
    tick(5);
    // Had this tap counted, the group would be opening again and row() would not be empty a second
    // later.
    tapOn("toggle");
    tickSeconds(1);
    EXPECT_EQ(row(), "");
    EXPECT_EQ(centreOf("c"), centreOf("toggle"));

    tapOn("toggle");
    tickSeconds(1);
    EXPECT_EQ(row(), "b@0 c@100 ");
}

struct TabStrip : support::UiTest {
    TabStrip() {
        support::SourceFiles pages;
        for (const std::string name : {"p0", "p1", "p2", "p3"}) {
            pages["layouts/" + name + ".yaml"] = "children: [{name: title, text: Page " + name + "}]";
        }
        // The selected entry takes 40 percent of 700, which is 280, and the other three get 140
        // each. With entry 1 selected, the middles are therefore 70, 280, 490 and 630.
        show(R"(
  - {name: style, text: x, hidden: true, colour: "#f00"}
  - {name: tabs, type: tab_strip, size: [700, 100], at: [0, -500], count: 4, initial: 1, selected_percent: 40,
     unselected: disc.png, selected: plate.png, locked: disc.png, locked_entries: [2], highlight: plate.png,
     texts: [One, Two, Three, Four], text_style: [form, style], pages: [p0, p1, p2, p3]}
)",
             pages);
        tickSeconds(1);
    }

    static UIDynamicCheckBoxGroup& tabs() { return element<UIDynamicCheckBoxGroup>("tabs"); }

    // x counts from the strip's left edge, at 360 - 350 = 10. The strip's middle line is at y =
    // 640 - 500 = 140.
    static void tapTab(float x) { tap({10 + x, 140}); }

    /// Where each entry is along the strip, by way of the tips that hang on them.
    static std::vector<float> middles() {
        std::vector<float> found;
        for (int index = 0; index < 4; ++index) {
            if (!tabs().getTipIcon(index, 1)) {
                tabs().setNodeTipIcon(engine::Node::create(), index, 1, UIDynamicCheckBoxGroup::TipNodePosType::Top);
            }
            found.push_back(tabs().getTipIcon(index, 1)->convertToWorldSpace({0, 0}).x - 10);
        }
        return found;
    }

    /// The page whose title is in the middle of the screen.
    static std::string pageInView(const engine::Node& node = scene()) {
        const auto* title = dynamic_cast<const UIBase*>(&node);
        if (title && title->getElementName() == "title" &&
            engine::distance(node.convertToWorldSpace({0, 0}), {360, 640}) < 1) {
            return title->getFormName();
        }
        std::string found;
        // Names are joined, so two pages in the middle at once would show up as both names.
        for (const engine::Node* child : node.getChildren()) found += pageInView(*child);
        return found;
    }
};

TEST_F(TabStrip, ATapWidensItsEntryAndTurnsToItsPageUnlessItIsLockedOrTooSoon) {
    draw();
    EXPECT_THAT(middles(), testing::ElementsAre(70, 280, 490, 630));
    EXPECT_EQ(pageInView(), "p1");

    tapTab(490);
    EXPECT_EQ(tabs().getCurrentIndex(), 1);
    tapTab(630);
    // This tap comes while the strip is still turning to entry 3, and is dropped.
    tapTab(70);
    tickSeconds(1);
    EXPECT_THAT(middles(), testing::ElementsAre(70, 210, 350, 560));
    EXPECT_EQ(pageInView(), "p3");

    tabs().removeControlUnOpen(2);
    // With entry 3 now the wide one, entry 2 spans 280 to 420, so its middle is 350.
    tapTab(350);
    tickSeconds(1);
    EXPECT_EQ(pageInView(), "p2");
}

TEST_F(TabStrip, ASwipeSelectsTheNextEntryThatIsNotLocked) {
    // The swipe starts from entry 1 and passes over entry 2, which is locked.
    drag({700, 640}, {100, 640});
    tickSeconds(2);

    EXPECT_EQ(tabs().getCurrentIndex(), 3);
    EXPECT_EQ(pageInView(), "p3");
}

}  // namespace
}  // namespace cc
