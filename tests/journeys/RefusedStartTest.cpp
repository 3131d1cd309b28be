/*
 * Checks the screen that tells a player why the game did not start: its words, its layout and the
 * ways to leave it. One test causes a real refusal with a FIFO in the home folder; the other opens
 * the screen directly with made-up refusals. Both let one tick pass before they look the card's
 * parts up by name.
 */
#include <sys/stat.h>

#include <string>

#include "app/Application.h"
#include "app/startup/RefusalScreen.h"
#include "engine/platform/MainLoop.h"
#include "engine/text/Label.h"
#include "support/engine/EngineTest.h"
#include "support/files/Paths.h"
#include "support/files/TempDir.h"

namespace {

using namespace engine;
namespace screen = zun::refusalScreen;

/// A start that the home refuses, with the shipped content, shown as the real game shows it.
class RefusedStart : public support::EngineTest {
protected:
    // Expects the screen to be open already, because the result of the lookup is used unchecked.
    static Node& card() { return *scene().getChildByName(screen::kCardName); }
    // A label that is absent reads as empty text, so a check of its words fails instead of
    // crashing.
    static std::string textOf(const char* name) {
        const auto* label = dynamic_cast<const Label*>(card().getChildByName(name));
        return label ? label->getString() : "";
    }
    // Turns the middle of the button into a point on the screen: for a button of 200 by 80, its
    // own point {100, 40}.
    static Vec2 okButton() {
        const Node& button = *card().getChildByName(screen::kOkButton);
        return button.convertToWorldSpace({button.getContentSize().width / 2, button.getContentSize().height / 2});
    }

    support::TempDir home;
};

TEST_F(RefusedStart, AFileInTheWayIsNamedAndOnlyReturnOrOkEndsTheGame) {
    const struct {
        const char* answer;
        std::function<void()> give;
    } answers[] = {
        {"Return", [] { pressKey(Key::Enter); }},
        {"OK", [] { tap(okButton()); }},
    };
    // Made once for both rounds, so the second start is refused only if the first left the FIFO
    // where it was.
    ASSERT_EQ(::mkfifo(home.path("saved.db-journal").c_str(), 0600), 0);
    for (const auto& [answer, give] : answers) {
        SCOPED_TRACE(answer);
        zun::Application application;
        ASSERT_FALSE(application.open({.home = home.path(), .content = support::buildPath("content")}));
        application.showRefusal();
        tick();
        EXPECT_EQ(textOf(screen::kHeadingLabel), "A file is in the way");
        EXPECT_THAT(textOf(screen::kAdviceLabel), testing::HasSubstr("Remove or rename the file"));
        EXPECT_THAT(textOf(screen::kLineLabel), testing::HasSubstr("saved.db-journal: it is a FIFO"));

        tap(card().convertToWorldSpace({card().getContentSize().width / 2, card().getContentSize().height / 2}));
        pressKey(Key::Left);
        EXPECT_FALSE(MainLoop::instance().isQuitting()) << "a tap beside the button, or another key";
        give();
        EXPECT_TRUE(MainLoop::instance().isQuitting());
    }
}

TEST_F(RefusedStart, EveryKindsWordsAndALongLineFitOnTheCardAboveItsButton) {
    const std::string line =
        "cannot save to /home/someone/.local/share/thistledown/saved.db: /home/someone/.local/share/thistledown/"
        "saved.db-journal is a FIFO, not a regular file";
    for (const RefusalKind kind : {RefusalKind::NoRoom, RefusalKind::DiskFailing, RefusalKind::InUse,
                                   RefusalKind::InTheWay, RefusalKind::Other}) {
        SCOPED_TRACE(static_cast<int>(kind));
        screen::open({kind, line});
        tick();
        const Rect cardArea = Rect::at({0, 0}, card().getContentSize());
        const float buttonTop = card().getChildByName(screen::kOkButton)->getBoundingBox().top();
        EXPECT_FALSE(textOf(screen::kHeadingLabel).empty());
        for (const char* name : {screen::kHeadingLabel, screen::kAdviceLabel, screen::kLineLabel}) {
            const Node* label = card().getChildByName(name);
            // A kind may do without one of the labels; the heading alone is required, by the check
            // above.
            if (!label) continue;
            const Rect box = label->getBoundingBox();
            EXPECT_GE(box.x, cardArea.x) << name;
            EXPECT_LE(box.right(), cardArea.right()) << name;
            // Heights grow upwards, so a label's lower edge has to lie above the button's top.
            // Both boxes are measured within the card.
            EXPECT_GT(box.y, buttonTop) << name;
        }
    }
}

}  // namespace
