/*
 * Meets the game's requests on a computer by putting a question to the player or letting a script
 * reply. A request is recorded by note and put by ask; Prompt shows the front of the queue, and
 * the reply passes the result to KivoSDK. While the quit question is open, a posted call repeats
 * each tick and keeps its text in step with whether saves work. The tick in which a warning first
 * shows is compared with the one in which the answering press began, so that nobody leaves on an
 * outdated message.
 */
#include "host/desktop/DesktopHost.h"

#include <fmt/format.h>

#include <random>
#include <utility>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Post.h"
#include "engine/io/Json.h"
#include "engine/io/SavedValues.h"
#include "engine/platform/MainLoop.h"
#include "engine/scene/Director.h"
#include "host/KivoSDK.h"
#include "host/ProgramSettings.h"

namespace {

using engine::SavedValues;
using engine::json::quote;

constexpr auto kNoCountry = "WW";
constexpr auto kAccountName = "Wren";
constexpr auto kAccountPicture = "pictures/account.png";
constexpr auto kAllSaved = "Your progress is saved.";
constexpr auto kLeaveTitle = "Leave Thistledown?";

/// Drawn once for each home, and not from the game's streams, which two homes may seed alike.
std::string userId() {
    SavedValues& values = SavedValues::instance();
    if (values.getString(DesktopHost::kUserIdKey).empty()) {
        // Two draws of eight hex digits each, padded with zeros: 0x1f and 0xabc give
        // 0000001f00000abc. The result is stored, so later calls return the same id.
        std::random_device random;
        values.setString(DesktopHost::kUserIdKey, fmt::format("{:08x}{:08x}", random(), random()));
    }
    return values.getString(DesktopHost::kUserIdKey);
}

/// What the director draws after this, in a tick of its own: the prompt that a question puts, or what a commit changed.
std::uint64_t nextFrame() {
    return engine::Director::instance().getTickCount() + 1;
}

std::string priceText(float dollars) {
    return fmt::format("${:.2f}", dollars);
}

/// What a player who leaves now would lose.
std::string unsavedProgress() {
    const auto& failure = SavedValues::instance().failure();
    if (!failure) return kAllSaved;
    return fmt::format("Your progress since {} can't be saved: {}. If you leave now, it is lost.",
                       engine::Clock::timeOfDay(failure->since), failure->reason);
}

}  // namespace

std::string DesktopHost::getConfig(HostSetting setting) {
    switch (setting) {
        case HostSetting::AppId: return ProgramSettings::instance().appId;
        case HostSetting::ServerRoot: return settings_.serverRoot;
        case HostSetting::CountryCode: return kNoCountry;
        case HostSetting::AppVersion: return settings_.version;
        case HostSetting::UserId: return userId();
    }
    return {};
}

void DesktopHost::trackEvent(const std::string& name) {
    note("event " + name);
}

void DesktopHost::rateUs() {
    note("rate");
}

void DesktopHost::postEmail(const std::string& address, const std::string& subject) {
    note(fmt::format("email {} {}", address, subject));
}

void DesktopHost::onQuit() {
    note("quit");
    isAskingToQuit_ = true;
    leaveWarnsFrom_.reset();
    ask({kLeaveTitle, unsavedProgress(), "Leave", "Stay"}, [this](bool yes) {
        isAskingToQuit_ = false;
        if (!yes) return;
        // Saves may have begun to fail after the player read that all was saved. Leave then puts
        // the question again, with the warning, instead of quitting.
        if (!hasSeenWhatLeavingLoses()) return onQuit();
        engine::MainLoop::instance().quit();
    });
    // The prompt is drawn from the next tick on.
    retellWhatLeavingLoses(nextFrame());
    // One chain of posted calls is enough. When the question is put again from its own reply, the
    // call posted for the previous one is still pending and carries on.
    if (!std::exchange(isFollowingSaves_, true)) {
        engine::post(liveness_.guard([this] { followSavesWhileAskingToQuit(); }));
    }
}

// If the warning first shows in the frame of tick 50, a press that began in tick 50 is not taken
// as an answer to it, while one from tick 51 is. A script's answer carries kNoPress, the largest
// value there is, so its yes passes once a warning is set.
bool DesktopHost::hasSeenWhatLeavingLoses() const {
    if (!SavedValues::instance().failure()) return true;
    // The frames before the press began are those that the player answered.
    return leaveWarnsFrom_ && *leaveWarnsFrom_ < answerPressBegan_;
}

/// At the start of each tick, so after the last one's commit, and before the frame of this one is drawn. A commit that
/// succeeds says so at once.
void DesktopHost::followSavesWhileAskingToQuit() {
    // Clearing the flag ends the chain and lets the next onQuit start another.
    isFollowingSaves_ = isAskingToQuit_;
    if (!isFollowingSaves_) return;
    // This tick's frame is still to be drawn and can already show the change, so nextFrame would
    // be one too late.
    retellWhatLeavingLoses(engine::Director::instance().getTickCount());
    engine::post(liveness_.guard([this] { followSavesWhileAskingToQuit(); }));
}

void DesktopHost::retellWhatLeavingLoses(std::uint64_t shownFrom) {
    if (!isAskingToQuit_) return;
    if (!SavedValues::instance().failure()) {
        leaveWarnsFrom_.reset();
    } else if (!leaveWarnsFrom_) {
        // Set once for each run of failures. Moving it on with every tick would put it past the
        // press, and no answer could count as informed.
        leaveWarnsFrom_ = shownFrom;
        SavedValues::instance().whenSaved(liveness_.guard([this] { retellWhatLeavingLoses(nextFrame()); }));
    }
    const std::string message = unsavedProgress();
    if (lastQuestion_.title == kLeaveTitle) lastQuestion_.message = message;
    for (Question& question : questions_) {
        if (question.texts.title == kLeaveTitle) question.texts.message = message;
    }
    // The first of the queue is the one on the screen, whose label changes now; the others take their text from the
    // queue when their turn comes.
    Prompt* prompt = Prompt::shown();
    const bool showsLeaving = prompt && !questions_.empty() && questions_.front().texts.title == kLeaveTitle;
    if (showsLeaving && prompt->message() != message) prompt->setMessage(message);
}

void DesktopHost::onWindowClosing() {
    if (!SavedValues::instance().failure()) return engine::MainLoop::instance().quit();
    if (!isAskingToQuit_) onQuit();
}

void DesktopHost::pay(PayType payId) {
    note(fmt::format("pay {}", static_cast<int>(payId)));
    const auto list = prices();
    const std::string price = list.contains(payId) ? priceText(list.at(payId)) : "money";
    ask({"Simulated purchase", fmt::format("On a phone this would cost {}. Here no money is taken.", price), "Buy",
         "Cancel"},
        [payId](bool yes) { KivoSDK::reportPayment(payId, yes ? PayStatus::Paid : PayStatus::Cancelled); });
}

std::string DesktopHost::getPaymentDatas() {
    std::vector<std::string> entries;
    for (const auto& [payId, dollars] : prices()) {
        // One entry reads "110":{"price":"$4.99","price_amount":4.99,"currency":"USD"}. With no
        // prices the result is an empty object.
        entries.push_back(fmt::format(R"("{}":{{"price":"{}","price_amount":{:.2f},"currency":"USD"}})",
                                      static_cast<int>(payId), priceText(dollars), dollars));
    }
    return fmt::format("{{{}}}", fmt::join(entries, ","));
}

void DesktopHost::showRewardAd(const std::string& /*tag*/, VideoType type) {
    note(fmt::format("video {}", static_cast<int>(type)));
    ask({"Simulated video", "On a phone a video would play now. Here there is none, and no money is taken.", "Finish",
         "Cancel"},
        [type](bool yes) { KivoSDK::reportRewardAd(yes, type); });
}

void DesktopHost::login() {
    note("login");
    ask({"Simulated login", "No real account is used and no money is taken. The cloud save needs a game server.",
         "Log in", "Cancel"},
        [this](bool yes) { finishLogin(yes); });
}

void DesktopHost::finishLogin(bool ok) {
    // Saved before the report, so that a handler asking isLogin gets the new state. A refused
    // login leaves the flag as it was.
    if (ok) SavedValues::instance().setBool(kLoggedInKey, true);
    KivoSDK::reportSocial(SocialResult::Login, ok, 0);
}

void DesktopHost::logout() {
    note("logout");
    SavedValues::instance().setBool(kLoggedInKey, false);
}

bool DesktopHost::isLogin() {
    return SavedValues::instance().getBool(kLoggedInKey);
}

std::string DesktopHost::me() {
    if (!isLogin()) return kEmptyObject;
    const SavedValues& values = SavedValues::instance();
    // The picture's path is appended to the server root as it stands, so the root has to bring its
    // own closing slash.
    return fmt::format(R"({{"id":{},"name":{},"picture":{}}})", quote(values.getString(kAccountIdKey, kAccountId)),
                       quote(values.getString(kAccountNameKey, kAccountName)),
                       quote(settings_.serverRoot.empty() ? "" : settings_.serverRoot + kAccountPicture));
}

void DesktopHost::note(std::string request) {
    engine::logInfo("host: {}", request);
    if (answer_ != Answer::AskPlayer) requests_.push_back(std::move(request));
}

void DesktopHost::ask(Prompt::Texts texts, Reply reply) {
    lastQuestion_ = texts;
    if (answer_ != Answer::AskPlayer) engine::logInfo("host: a script answers \"{}\" {}", texts.title, texts.message);
    if (answer_ == Answer::Silence) return;
    if (answer_ != Answer::AskPlayer) {
        return engine::post(liveness_.guard([this, reply, yes = answer_ == Answer::Yes] {
            // A script answers the question as it was put.
            answerPressBegan_ = kNoPress;
            reply(yes);
        }));
    }
    questions_.push_back({std::move(texts), std::move(reply)});
    // A longer queue has a prompt up or on its way already, and the answer to that one brings the
    // next.
    if (questions_.size() == 1) showNextQuestion();
}

void DesktopHost::showNextQuestion() {
    const auto onAnswer = [this](Prompt::Answer answer) {
        const Reply reply = std::move(questions_.front().reply);
        questions_.pop_front();
        // The next prompt is arranged before the reply runs, because the reply may ask something
        // itself. After the last question the queue is empty here, and a reply that puts the quit
        // question again gets it shown by ask; if this check came afterwards, that question would
        // be shown twice.
        if (!questions_.empty()) showNextQuestion();
        // The quit reply reads this through hasSeenWhatLeavingLoses, so it must be set first.
        answerPressBegan_ = answer.pressBegan;
        reply(answer.yes);
    };
    // The texts are read when the posted call runs, so a quit message changed in the meantime
    // appears in its latest wording.
    engine::post(liveness_.guard([=, this] { Prompt::show(questions_.front().texts, liveness_.guard(onAnswer)); }));
}

std::map<PayType, float> DesktopHost::prices() const {
    return settings_.priceList ? settings_.priceList() : std::map<PayType, float>();
}
