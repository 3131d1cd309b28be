/*
 * Follows the question whether the player likes the game to its two answers: the store, or a
 * second form that offers to write an email. The tests observe which forms are left and which
 * requests reached the host. Forms get a second to settle before they are listed, and requests
 * that begin with "event" are dropped so that exact matches hold.
 */
#include "journeys/ShopJourney.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class Rating : public ShopJourney {
protected:
    static constexpr auto kMail = "email support@thistledown.invalid Thistledown feedback";

    void SetUp() override {
        preset("UserDefault_isFirstMapTeachingComplete", 1);
        preset("UserDefault_TopLevelId", 7);
        startOnMap();
        game().wait(kTicksPerSecond);
    }

    std::vector<std::string> requests() {
        std::vector<std::string> asked = game().host().requests();
        std::erase_if(asked, [](const std::string& request) { return request.starts_with("event"); });
        return asked;
    }
    std::vector<std::string> formsLeft() {
        game().wait(kTicksPerSecond);
        return game().forms();
    }
    void complain() {
        open("rate_us");
        game().tap("rate_us", "bt3");
        game().until("rate_no");
    }
};

TEST_F(Rating, AHappyPlayerIsSentToTheStoreOnce) {
    open("rate_us");
    shot("rate_us");
    game().tap("rate_us", "bt2");
    // The second tap follows at once, and must not send the player to the store again.
    game().tap("rate_us", "bt2");
    EXPECT_THAT(formsLeft(), ElementsAre("map"));
    EXPECT_THAT(requests(), ElementsAre("rate"));
}

TEST_F(Rating, AnUnhappyPlayerIsInvitedToWrite) {
    complain();
    EXPECT_FALSE(isShown("rate_us", "bt2"));
    shot("rate_no");
    game().tap("rate_no", "bt1");
    game().tap("rate_no", "bt1");
    EXPECT_THAT(formsLeft(), ElementsAre("map"));
    EXPECT_THAT(requests(), ElementsAre(kMail));
}

TEST_F(Rating, EitherQuestionCanBeDeclinedByItsCrossOrTheBackKey) {
    open("rate_us");
    game().tap("rate_us", "bt1");
    EXPECT_THAT(formsLeft(), ElementsAre("map"));

    open("rate_us");
    game().back();
    EXPECT_THAT(formsLeft(), ElementsAre("map"));

    complain();
    game().tap("rate_no", "bt2");
    EXPECT_THAT(formsLeft(), ElementsAre("map"));

    complain();
    game().back();
    EXPECT_THAT(formsLeft(), ElementsAre("map"));
    // The host's list has run on through all four refusals, so this one check covers them
    // together.
    EXPECT_THAT(requests(), IsEmpty());
}

TEST_F(Rating, TheQuestionStaysIfTheFeedbackFormCannotOpen) {
    // This creator builds nothing, so rate_no never appears and rate_us has to stay usable.
    cc::UIManager::instance().registerFormCreator("rate_no", "rate_no", [](auto) {});
    open("rate_us");
    game().tap("rate_us", "bt3");
    EXPECT_TRUE(isShown("rate_us", "bt1"));
}

TEST_F(Rating, TheStoreButtonOfTheSettingsWorksAsOftenAsItIsTapped) {
    open("setting");
    game().tap("setting", "bt3");
    game().until("rate_yes");
    shot("rate_yes");
    game().tap("rate_yes", "bt1");
    game().tap("rate_yes", "bt1");
    // Unlike rate_us, this form stays open after a tap, so two taps make two requests.
    EXPECT_THAT(requests(), Contains("rate").Times(2));
    EXPECT_THAT(formsLeft(), ElementsAre("map", "setting", "rate_yes"));

    game().back();
    EXPECT_THAT(formsLeft(), ElementsAre("map", "setting"));
}

}  // namespace
