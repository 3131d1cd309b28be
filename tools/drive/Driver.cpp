/*
 * Starts the game within this process and steps it, queuing input into its event dispatcher and
 * reading results from its UI tree. The private tick() is the one place that advances the
 * Director; the waits, gestures and short cuts are built on it, and ticks_ counts its calls. Names
 * of forms and elements are resolved afresh on each request by findForm() and element(), so no
 * control is held between calls. What can't be done is thrown as Failure.
 */
#include "drive/Driver.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <thread>

#include "app/scenes/Curtain.h"
#include "app/startup/PreloadScene.h"
#include "common/LevelCatalogue.h"
#include "common/SceneSwitch.h"
#include "component/resources/StartupConfig.h"
#include "component/ui/FindControl.h"
#include "component/ui/UIManager.h"
#include "component/ui/controls/UIEditBox.h"
#include "component/ui/labels/UILabelBase.h"
#include "engine/actions/Action.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/input/EventDispatcher.h"
#include "engine/io/SavedValues.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/OffscreenScreen.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Viewport.h"
#include "engine/widgets/EditBox.h"
#include "player/GameData.h"
#include "player/profile/UserEnergyRecoverManager.h"
#include "screens/title/UIFormCover.h"

namespace drive {
namespace {

using namespace engine;

// The first and the last touch of a drag take a tick each, which leaves 10 - 2 = 8 ticks for the
// moves.
constexpr int kDragSteps = Driver::kDragTicks - 2;
/// While a web request is under way the game slows to about real time, or its time-outs would beat every reply.
constexpr std::chrono::milliseconds kTickWhileOnline{10};

// A pop-up wins over another form of the same name. Null if neither is there.
cc::UIBase* findForm(const std::string& name) {
    const auto& ui = cc::UIManager::instance();
    cc::UIBase* popUp = ui.getPopUpForm(name);
    return popUp ? popUp : ui.getFormByName(name, cc::UIManager::kEveryLayer);
}

// Goes depth first, parents before children, so the copies come out in tree order. Hidden ones are
// collected too, because findCopy() falls back on them.
void collectCopies(Node& node, const std::string& layout, const std::string& name, std::vector<cc::UIBase*>& copies) {
    auto* control = dynamic_cast<cc::UIBase*>(&node);
    if (control && control->getFormName() == layout && control->getElementName() == name) copies.push_back(control);
    for (Node* child : node.getChildren()) collectCopies(*child, layout, name, copies);
}

/// Counters, bars and list rows are copies of a template, which itself stays hidden and never changes.
cc::UIBase* findCopy(Node& root, const std::string& layout, const std::string& name, const cc::UIBase* original) {
    std::vector<cc::UIBase*> copies;
    collectCopies(root, layout, name, copies);
    // The template matches its own names and would otherwise be found as its own copy. A null
    // original removes nothing.
    std::erase(copies, original);
    const auto shown = std::ranges::find_if(copies, &cc::UIBase::isShown);
    if (shown != copies.end()) return *shown;
    return copies.empty() ? nullptr : copies.front();
}

// A form counts as entering while the title is not ready, while its entry action is running, or
// while this holds for any element below it. An endless action is passed over, since waiting for
// it would use up all patience.
bool isEntering(const cc::UIBase& element) {
    if (const auto* title = dynamic_cast<const zun::UIFormCover*>(&element); title && !title->isReady()) return true;
    const Action* entry = element.getActionByTag(cc::UIBase::kEnterActionTag);
    if (entry && entry->getDuration() != kEndless) return true;
    return std::ranges::any_of(element.getElements(), [](const auto& child) { return isEntering(*child); });
}

// Only queues the touch; a tick has to follow to deliver it. The dispatcher wants pixels, so the
// design units are converted here.
void queueTouch(TouchPhase phase, Vec2 point) {
    EventDispatcher::instance().queueTouch(phase, Viewport::instance().toPixels(point));
}

}  // namespace

// The settings are applied before the application is opened and launched, so that start-up already
// runs with them. whims_ gets seed + 1 so that it doesn't start from the same seed as the game.
Driver::Driver(const Options& options) : drawsEveryTick_(options.draw), whims_(options.seed + 1) {
    Clock::instance().set(options.now.value_or(Clock::instance().now()));
    Random::seed(options.seed);
    for (const auto& [key, value] : options.values) SavedValues::instance().setString(key, value);
    if (!options.levels.empty())
        StartupConfig::instance().setCommandLine(StartupConfig::kNoLevel, std::filesystem::absolute(options.levels));

    if (!application_.open(options.game)) throw Failure("the game can't start");
    // Without drawing on every tick no screen is opened here; drawCurrentFrame() opens one when a
    // picture or a count is first asked for.
    if (drawsEveryTick_ && !OffscreenScreen::open()) throw Failure("there is nothing to draw with");
    // Set before launch(), so that it already holds for a question asked during the launch.
    host().answerWith(DesktopHost::Answer::Silence);
    application_.launch();
}

void Driver::tick() {
    if (HttpClient::instance().pendingCount() > 0) std::this_thread::sleep_for(kTickWhileOnline);
    Director::instance().tick(drawsEveryTick_ ? Director::Draw::Yes : Director::Draw::No);
    ++ticks_;
}

void Driver::wait(int ticks) {
    for (int done = 0; done < ticks; ++done) tick();
}

// The condition is tested before the first tick, so one that already holds costs no time. It is
// tested again after the last: with a patience of 3 there are up to three ticks and four tests
// before the failure.
void Driver::until(const std::function<bool()>& done, const std::string& what, int patience) {
    for (int waited = 0; !done(); ++waited) {
        if (waited == patience)
            throw Failure(fmt::format("gave up waiting for {}; open: [{}]", what, fmt::join(forms(), ", ")));
        tick();
    }
}

void Driver::until(const std::string& form) {
    const auto hasEntered = [&] {
        // Looked up again on every test, as a tick may open or close the form and leave an earlier
        // pointer dangling.
        const cc::UIBase* container = findForm(form);
        return container && container->isRunning() && !isEntering(*container) && !isBehindCurtain();
    };
    until(hasEntered, fmt::format("\"{}\"", form));
}

// Takes one tick even if the form was not open to begin with.
void Driver::untilClosed(const std::string& form) {
    until([&] { return !isOpen(form); }, fmt::format("\"{}\" to close", form));
    // It leaves the scene, and runs its exit callback, a tick after it has left the stack.
    tick();
}

void Driver::untilStarted() {
    const auto hasStarted = [] {
        const Scene* scene = Director::instance().getRunningScene();
        // No scene yet counts as not started, so callers may rely on a running scene once
        // untilStarted() returns.
        return scene && !dynamic_cast<const zun::PreloadScene*>(scene);
    };
    until(hasStarted, "start-up");
}

void Driver::touch(Vec2 point) {
    // Press and release go out in separate ticks, so a tap takes two.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        queueTouch(phase, point);
        tick();
    }
}

void Driver::tap(const std::string& form, const std::string& name) {
    // The place is worked out once, before the press; the touch doesn't follow an element that
    // moves.
    const cc::UIBase& target = element(form, name);
    touch(target.convertToWorldSpace(target.getTouchRect().centre()));
}

void Driver::drag(Vec2 from, Vec2 to) {
    queueTouch(TouchPhase::Began, from);
    tick();
    // From x = 0 to x = 80 the moves land on 10, 20 and so on up to 80, so the finger is already
    // at its goal when it lifts. The cast to float matters: whole-number division would give 0
    // until the last step.
    for (int step = 1; step <= kDragSteps; ++step) {
        queueTouch(TouchPhase::Moved, lerp(from, to, static_cast<float>(step) / kDragSteps));
        tick();
    }
    queueTouch(TouchPhase::Ended, to);
    tick();
}

void Driver::press(Key key) {
    // Both phases are queued ahead of a single tick, so a key press takes one tick where a touch
    // takes two.
    EventDispatcher::instance().queueKey(KeyPhase::Pressed, key);
    EventDispatcher::instance().queueKey(KeyPhase::Released, key);
    tick();
}

void Driver::back() {
    press(Key::Back);
}

void Driver::type(const std::string& text) {
    EventDispatcher::instance().queueText(text);
    tick();
}

void Driver::open(const std::string& form) {
    untilStarted();
    // A name that the layouts lack is the caller's mistake, not the content's.
    if (!cc::UIManager::instance().hasForm(form) || !cc::popUp(form))
        throw Failure(fmt::format("there is no form \"{}\"", form));
    tick();
}

void Driver::play(int level) {
    untilStarted();
    if (!LevelCatalogue::instance().isPlayable(level)) throw Failure(fmt::format("level {} can't be played", level));
    // A closing curtain means that another change of scene is under way, which is let through
    // first. The test dereferences the running scene, which is why untilStarted() has to come
    // before it.
    until([] { return !zun::Curtain::isClosingOn(*Director::instance().getRunningScene()); }, "the next scene");
    // A player would have come by way of the map, which starts the lives' clock.
    UserEnergyRecoverManager::instance().startCheckEnergy();
    // Must be set before the switch, because enterToNextScene() is told the state but not the
    // level.
    GameData::instance().levelId = level;
    zun::enterToNextScene(zun::GameState::Level, zun::WithCurtain::No);
    tick();
}

void Driver::goToMap() {
    untilStarted();
    zun::enterToNextScene(zun::GameState::Map, zun::WithCurtain::No);
    tick();
}

std::vector<std::string> Driver::forms() const {
    const auto& ui = cc::UIManager::instance();
    std::vector<std::string> names;
    if (const cc::UIBase* main = ui.getCurrentForm()) names.push_back(main->getFormName());
    for (const auto& popUp : ui.getPopUpForms()) names.push_back(popUp->getFormName());
    return names;
}

bool Driver::isOpen(const std::string& form) const {
    return findForm(form) != nullptr;
}

bool Driver::isBehindCurtain() const {
    const Scene* scene = Director::instance().getRunningScene();
    return scene && (zun::Curtain::isClosingOn(*scene) || zun::Curtain::isOpeningOn(*scene));
}

// Tries in turn the element itself if shown, a shown copy, a hidden copy, and the element though
// hidden. A caller may thus get a control that can't be seen, but never null: finding nothing
// throws.
cc::UIBase& Driver::element(const std::string& form, const std::string& name) const {
    cc::UIBase* container = findForm(form);
    cc::UIBase* original = container ? cc::findControl(*container, name) : nullptr;
    if (original && original->isShown()) return *original;

    // If the form is not open its name may still be that of a copied layout, so the whole running
    // scene is searched for copies.
    Node* root = container ? static_cast<Node*>(container) : Director::instance().getRunningScene();
    if (cc::UIBase* copy = root ? findCopy(*root, form, name, original) : nullptr) return *copy;
    if (original) return *original;
    if (container) throw Failure(fmt::format("\"{}\" has no element \"{}\"", form, name));
    throw Failure(fmt::format("\"{}\" is not open; open: [{}]", form, fmt::join(forms(), ", ")));
}

std::string Driver::text(const std::string& form, const std::string& name) const {
    cc::UIBase* found = &element(form, name);
    if (const auto* label = dynamic_cast<cc::UILabelBase*>(found)) return label->getString();
    if (const auto* box = dynamic_cast<cc::UIEditBox*>(found)) return box->getEditBox()->getText();
    throw Failure(fmt::format("\"{}\" of \"{}\" is not a label", name, form));
}

bool Driver::drawCurrentFrame() {
    // With every tick drawn the frame is there already, except before the first tick. Otherwise it
    // is drawn now, which doesn't advance the game.
    if (drawsEveryTick_ && ticks_ > 0) return true;
    if (!OffscreenScreen::open()) return false;
    Director::instance().drawFrame();
    return true;
}

int Driver::drawCalls() {
    return drawCurrentFrame() ? Renderer::instance().drawCalls() : 0;
}

void Driver::shot(const std::string& file) {
    if (!drawCurrentFrame()) throw Failure("there is nothing to draw with");
    if (!Renderer::instance().screenshot().savePng(file)) throw Failure(file + ": can't be written");
}

}  // namespace drive
