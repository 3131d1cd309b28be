/*
 * Drives the profile form as a player would, through taps and key presses, and compares what it
 * shows with what is saved. Nickname and avatar are changed and then looked up again on a newly
 * opened profile, to show that they were kept. The last test covers the player's id, which comes
 * from the host or, failing that, from a nickname.
 */
#include "engine/input/Listener.h"
#include "engine/nodes/Sprite.h"
#include "host/KivoSDK.h"
#include "journeys/ShopJourney.h"
#include "player/profile/PlayerName.h"

namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

constexpr auto kNickname = "UserDefault_nickName";

class Profile : public ShopJourney {
protected:
    void openFromTheMap() {
        startOnQuietMap();
        game().tap("map", "bt6");
        game().until("infor");
    }
    // Takes the element to tap, since both the name itself and the button bt7 begin an edit.
    void beginEdit(const std::string& element) {
        game().tap("infor", element);
        game().wait(1);
    }
    void endEdit() {
        game().back();
        game().wait(1);
    }
    /// The numbers of the avatars that bear the mark.
    static std::vector<int> markedAvatars() {
        // Numbers start at 1 and follow the order of the cells, so the cell at index 2 is avatar
        // 3.
        std::vector<int> marked;
        int number = 0;
        for (cc::UIBase* cell : copiesOf("avatar", "or2")) {
            ++number;
            if (cell->find("or3")->isVisible()) marked.push_back(number);
        }
        return marked;
    }
    engine::Rect shownAvatar() {
        constexpr int kAvatarTag = 10;
        // The picture is told apart by its rectangle within the texture. The cast throws if the
        // tagged child is not a sprite, which fails the test at once.
        return dynamic_cast<engine::Sprite&>(*game().element("infor", "or4").getChildByTag(kAvatarTag))
            .getTextureRect();
    }
};

TEST_F(Profile, ANicknameIsSavedWholeAndShownShort) {
    openFromTheMap();
    const std::string given = saved(kNickname);
    EXPECT_THAT(given, MatchesRegex("player1[0-9]{5}"));
    EXPECT_EQ(game().text("infor", "tb2"), std::to_string(user().topLevel()));

    beginEdit("tb1");
    EXPECT_EQ(game().text("infor", "tb1"), given);
    // The given name is plain ASCII, so one key press for each byte empties the field.
    for (std::size_t i = 0; i < given.size(); ++i) game().press(engine::Key::Backspace);
    endEdit();
    EXPECT_EQ(saved(kNickname), given) << "an empty name is no name";

    beginEdit("bt7");
    for (std::size_t i = 0; i < given.size(); ++i) game().press(engine::Key::Backspace);
    game().type("Buttercup Brown");
    // The form is closed without ending the edit first, and the typed name must be saved all the
    // same.
    game().tap("infor", "bt3");
    game().untilClosed("infor");

    openFromTheMap();
    EXPECT_EQ(saved(kNickname), "Buttercup Brown");
    EXPECT_EQ(game().text("infor", "tb1"), "Buttercup ...");
}

TEST_F(Profile, AChosenAvatarIsShownAndRemembered) {
    openFromTheMap();
    const engine::Rect before = shownAvatar();
    game().tap("infor", "or4");
    game().until("avatar");
    EXPECT_THAT(markedAvatars(), ElementsAre(8));

    tapCopy(*copiesOf("avatar", "or2").at(2));
    EXPECT_THAT(markedAvatars(), ElementsAre(3));
    game().untilClosed("avatar");
    EXPECT_NE(shownAvatar(), before);
    EXPECT_EQ(saved("UserDefault_iconName"), "avatar/tx3.png");

    openFromTheMap();
    open("avatar");
    EXPECT_THAT(markedAvatars(), ElementsAre(3));
}

TEST_F(Profile, TheIdIsTheHostsOrElseComesFromTheFirstNickname) {
    preset(DesktopHost::kUserIdKey, "0123456789abcdef");
    startOnTitle();
    open("infor");
    // An id from the host is shown as its first and last three characters with stars between.
    EXPECT_EQ(game().text("infor", "tb3"), "ID: 012***def");

    // With this host the id depends on the nickname. "Pip" yields none, "player123456" yields
    // 123456, and that id stays when the player is renamed again.
    KivoSDK::setHost(std::make_shared<Host>());
    user().setNickName("Pip");
    EXPECT_EQ(playerName::idToShow(), "");
    user().setNickName("player123456");
    EXPECT_EQ(playerName::idToShow(), "123456");
    user().setNickName("Hazel Nutt");
    EXPECT_EQ(playerName::idToShow(), "123456");
}

}  // namespace
