#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "component/teach/TeachManager.h"
#include "component/teach/UITeachLayerBase.h"
#include "component/ui/UIManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Viewport.h"
#include "host/KivoSDK.h"
#include "support/files/FullDisk.h"
#include "support/journey/Journey.h"

namespace {

/// Its tutorial is one step that a tap anywhere ends, and then the lights come on.
constexpr int kTaughtLevel = 22;
constexpr auto kTaughtTutorials = "UserDefault_NewTeach";
constexpr auto kGoal = "goal";
constexpr auto kThanks = "tips_pay";
constexpr auto kNotice = "unsaved";
constexpr auto kOkButton = "bt1";
/// Longer than any step reads for before a tap counts.
constexpr int kReadingTicks = 90;

void inDrawOrder(const engine::Node& node, std::vector<const engine::Node*>& order) {
    for (const engine::Node* child : node.getChildren()) {
        if (child->getLocalZOrder() < 0) inDrawOrder(*child, order);
    }
    order.push_back(&node);
    for (const engine::Node* child : node.getChildren()) {
        if (child->getLocalZOrder() >= 0) inDrawOrder(*child, order);
    }
}

/// Neither holds the other: each is drawn whole before the other begins.
bool isDrawnOver(const engine::Node& upper, const engine::Node& lower) {
    std::vector<const engine::Node*> order;
    inDrawOrder(*engine::Director::instance().getRunningScene(), order);
    return std::ranges::find(order, &upper) > std::ranges::find(order, &lower);
}

/// What may pop up while a level's tutorial is shown: a store's answer, and the notice that saving fails, which may
/// follow any answer of the host's.
class TutorialPopUps : public support::Journey {
protected:
    enum class When { BeforeTheTutorial, DuringAStep };

    /// The pop-up opens once the tutorial has begun, or before, while the board opens.
    void playTheTaughtLevel(When when, const std::function<void()>& popUp, const std::string& form) {
        preset(kTaughtTutorials, "");
        restart();
        game().play(kTaughtLevel);
        if (when == When::DuringAStep) {
            board().ready();
            game().wait(kReadingTicks);
            return popUp();
        }
        game().until(kGoal);
        game().touch(middle());
        popUp();
        game().until(form);
        EXPECT_FALSE(tutorial().isRunning());
        game().until([] { return tutorial().isRunning(); }, "the tutorial");
    }

    static std::function<void()> pay(PayType pack) {
        return [pack] { KivoSDK::reportPayment(pack, PayStatus::Paid); };
    }
    std::function<void()> onAFullDisk(std::function<void()> answer) {
        return [this, answer = std::move(answer)] {
            fullDisk.emplace();
            answer();
        };
    }
    static void watchAVideo() { KivoSDK::reportRewardAd(true, VideoType::Life); }

    /// Over the tutorial, its OK is tapped, and then the tutorial's step has its tap.
    void readAndClose(const std::string& form, int step, int row) {
        game().until(form);
        fullDisk.reset();
        cc::UIBase* popUp = cc::UIManager::instance().getPopUpForm(form);
        EXPECT_TRUE(isDrawnOver(*popUp, *tutorial().getTeachLayer())) << "the tutorial's shade lies over it";
        shot(fmt::format("{}_{}_over_a_tutorial", row, form));
        game().tap(form, kOkButton);
        game().untilClosed(form);
        EXPECT_EQ(tutorial().getCurrentStepIndex(), step) << "the tap on " << form << " went to the tutorial";
    }

    static cc::TeachManager& tutorial() { return cc::TeachManager::instance(); }
    static engine::Vec2 middle() { return engine::Viewport::instance().getVisibleRect().centre(); }

    std::optional<support::FullDisk> fullDisk;
};

TEST_F(TutorialPopUps, EachLiesAboveTheTutorialAndTakesItsTapsWhileTheTutorialWaits) {
    const struct {
        const char* arrival;
        When when;
        std::function<void()> popUp;
        std::vector<const char*> forms;  ///< Topmost first.
    } cases[] = {
        {"a gem pack's thanks", When::DuringAStep, pay(PayType::FirstGemPack), {kThanks}},
        {"the first purchase pack's thanks", When::DuringAStep, pay(PayType::FirstPurchasePack), {kThanks}},
        {"a bundle's thanks", When::DuringAStep, pay(PayType::FirstBundle), {kThanks}},
        {"a video's answer on a full disk", When::DuringAStep, onAFullDisk(watchAVideo), {kNotice}},
        {"a purchase on a full disk", When::DuringAStep, onAFullDisk(pay(PayType::FirstGemPack)), {kNotice, kThanks}},
        {"a gem pack's thanks", When::BeforeTheTutorial, pay(PayType::FirstGemPack), {kThanks}},
        {"a video's answer on a full disk", When::BeforeTheTutorial, onAFullDisk(watchAVideo), {kNotice}},
    };
    for (int row = 0; const auto& [arrival, when, popUp, forms] : cases) {
        SCOPED_TRACE(fmt::format("{}, {} it begins", arrival, when == When::DuringAStep ? "after" : "before"));
        playTheTaughtLevel(when, popUp, forms.back());
        const int step = tutorial().getCurrentStepIndex();
        for (const char* form : forms) readAndClose(form, step, row);

        ASSERT_TRUE(tutorial().isRunning()) << "the step was lost under the pop-up";
        game().wait(kReadingTicks);
        game().touch(middle());
        game().until([&] { return !tutorial().isRunning() || tutorial().getCurrentStepIndex() > step; },
                     "the tutorial to go on");
        ++row;
    }
}

}  // namespace
