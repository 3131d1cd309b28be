/*
 * Drives the settings forms, the help page and the follow page as a player would, and checks a
 * table of gift code replies. Starting on the title again stands for coming back later, so what is
 * read after it must have been remembered. Sound state is read both from the SoundManager and from
 * the check boxes.
 */
#include "component/sound/SoundManager.h"
#include "component/ui/controls/UICheckBox.h"
#include "engine/net/Browser.h"
#include "forms/settings/UIFormCDKey.h"
#include "host/ProgramSettings.h"
#include "journeys/ShopJourney.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Settings : public ShopJourney {
protected:
    // The cast is to a reference, so an element that is no check box throws and fails the test
    // instead of reading as unchecked.
    bool isChecked(const std::string& form, const std::string& box) {
        return dynamic_cast<cc::UICheckBox&>(game().element(form, box)).isChecked();
    }
    static cc::SoundManager& sound() { return cc::SoundManager::instance(); }
};

TEST_F(Settings, TheSwitchesActAtOnceAndAreRemembered) {
    const struct {
        const char* form;
        const char* soundSwitch;
        const char* musicSwitch;
    } places[] = {{"setting", "bt5", "bt4"}, {"infor", "bt1", "bt2"}};

    for (const auto& [form, soundSwitch, musicSwitch] : places) {
        SCOPED_TRACE(form);
        startOnTitle();
        open(form);
        game().tap(form, soundSwitch);
        EXPECT_FALSE(sound().isSoundCanPlay());
        EXPECT_TRUE(sound().isMusicCanPlay());

        startOnTitle();
        open(form);
        // A checked box means switched off: sound was turned off above, so its box is checked and
        // the music box is not.
        EXPECT_TRUE(isChecked(form, soundSwitch));
        EXPECT_FALSE(isChecked(form, musicSwitch));
        game().tap(form, soundSwitch);
        game().tap(form, musicSwitch);

        startOnTitle();
        EXPECT_TRUE(sound().isSoundCanPlay());
        EXPECT_FALSE(sound().isMusicCanPlay());
        open(form);
        // Turns the music back on, so that the second form starts with both on, as the first did.
        game().tap(form, musicSwitch);
    }
}

TEST_F(Settings, ClosingTheHelpPageClosesTheSettingsToo) {
    const auto openHelp = [this](const char* screen, const char* gear) {
        game().tap(screen, gear);
        game().until("setting");
        game().tap("setting", "bt2");
        game().until("basic_th_1");
    };
    startOnTitle();
    openHelp("cover", "bt6");
    game().tap("basic_th_1", "bt1");
    game().untilClosed("setting");
    EXPECT_THAT(game().forms(), ElementsAre("cover"));

    startOnQuietMap();
    openHelp("map", "bt3");
    game().back();
    game().untilClosed("setting");
    EXPECT_THAT(game().forms(), ElementsAre("map"));
}

TEST_F(Settings, TheFollowPageOpensTheBrowserAndNotesTheVisit) {
    startOnTitle();
    std::vector<std::string> opened;
    engine::Browser::instance().setLauncher([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    open("fb_follow");
    game().tap("fb_follow", "bt1");
    game().untilClosed("fb_follow");
    EXPECT_THAT(opened, IsEmpty());
    EXPECT_FALSE(user().extendRef().isTouchedFllow);

    open("fb_follow");
    game().tap("fb_follow", "bt2");
    game().untilClosed("fb_follow");
    EXPECT_THAT(opened, ElementsAre(ProgramSettings::instance().socialPage));
    EXPECT_TRUE(user().extendRef().isTouchedFllow);
}

TEST(GiftCode, AReplyIsAcceptedIfItListsGoodsAndReportsNoFailure) {
    // The status may be missing, the numbers may be quoted or bare, and an entry such as 7 does no
    // harm. What is refused includes an object in place of the list, no list at all, and text that
    // breaks off.
    const std::pair<const char*, bool> cases[] = {
        {R"({"status":200,"data":[{"goods_id":"5","goods_num":"2"}]})", true},
        {R"({"data":[7,{"goods_id":5}]})", true},
        {R"({"status":201,"data":[]})", false},
        {R"({"status":"200","data":[]})", false},
        {R"({"status":200,"data":{}})", false},
        {R"({"status":200})", false},
        {"[]", false},
        {R"({"data":[)", false},
    };
    for (const auto& [reply, accepted] : cases) EXPECT_EQ(zun::UIFormCDKey::praseCDCodeInfo(reply), accepted) << reply;
}

}  // namespace
