/*
 * Puts a card with a title, a message and two buttons over the scene, and hands back yes or no
 * together with the tick in which the deciding press began. The constructor lays out the nodes and
 * adds listeners that keep touches, keys and the wheel from what lies below. Touches and keys both
 * note when a press began and both end in answer, which removes the card before it calls back. The
 * scheduler is paused while the prompt is in the scene.
 */
#include "host/desktop/Prompt.h"

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "engine/input/WheelBlocker.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/nodes/DrawNode.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Viewport.h"

using namespace engine;

namespace {

constexpr Size kCardSize{600, 380};
constexpr Size kButtonSize{250, 84};
constexpr float kCornerRadius = 24;
constexpr float kMargin = 40;

// From the middle of the screen.
constexpr Vec2 kTitlePlace{0, 125};
constexpr Vec2 kMessagePlace{0, 25};
// The buttons are 250 wide with centres 270 apart, which leaves 20 between them and 40 to the
// card's edge: 135 + 125 = 260 of 300.
constexpr Vec2 kYesPlace{135, -112};
constexpr Vec2 kNoPlace{-135, -112};

constexpr Rgba kShade{0, 0, 0, 170};
constexpr Rgba kPaper{250, 250, 247};
constexpr Rgba kInk{44, 50, 56};
constexpr Rgba kYesColor{43, 116, 200};
constexpr Rgba kNoColor{112, 122, 132};

constexpr TextStyle kTitleStyle{.fontSize = 44, .color = kInk};
constexpr TextStyle kMessageStyle{
    .fontSize = 30, .color = kInk, .alignment = TextAlignment::Center, .maxLineWidth = kCardSize.width - 2 * kMargin};
constexpr TextStyle kButtonStyle{.fontSize = 36, .color = kPaper};

Node* createRoundedBox(Size size, Rgba color) {
    constexpr int kStepsPerCorner = 8;
    const float right = size.width - kCornerRadius;
    const float top = size.height - kCornerRadius;
    const Vec2 centres[] = {{right, top}, {kCornerRadius, top}, {kCornerRadius, kCornerRadius}, {right, kCornerRadius}};

    std::vector<Vec2> outline;
    // Goes round from the top right corner, a quarter turn for each, and joining the arcs gives
    // the straight sides. For a button of 250 by 84, right is 226 and top is 60, so the outline
    // starts at (250, 60); 4 corners of 9 points make 36.
    for (int corner = 0; corner < std::ssize(centres); ++corner) {
        for (int step = 0; step <= kStepsPerCorner; ++step) {
            const float angle = (corner + static_cast<float>(step) / kStepsPerCorner) * std::numbers::pi_v<float> / 2;
            outline.push_back(centres[corner] + Vec2{std::cos(angle), std::sin(angle)} * kCornerRadius);
        }
    }
    DrawNode* box = DrawNode::create();
    box->drawSolidPolygon(outline, color);
    box->setContentSize(size);
    box->setAnchorPoint({0.5f, 0.5f});
    return box;
}

Node* createButton(const char* name, const std::string& text, Rgba color) {
    Node* button = createRoundedBox(kButtonSize, color);
    button->setName(name);
    Label* label = Label::create(text, "", kButtonStyle);
    label->setPosition({kButtonSize.width / 2, kButtonSize.height / 2});
    button->addChild(label);
    return button;
}

}  // namespace

void Prompt::show(const Texts& texts, OnAnswer onAnswer) {
    Director::instance().getOverlay().addChild(make<Prompt>(texts, std::move(onAnswer)));
}

Prompt* Prompt::shown() {
    return dynamic_cast<Prompt*>(Director::instance().getOverlay().getChildByName(kName));
}

Prompt::Prompt(const Texts& texts, OnAnswer onAnswer) : onAnswer_(std::move(onAnswer)) {
    const auto add = [this](Node* node, Vec2 place) {
        node->setPosition(Viewport::instance().getVisibleRect().centre() + place);
        addChild(node);
        return node;
    };
    setName(kName);
    addChild(ColorLayer::create(kShade));
    add(createRoundedBox(kCardSize, kPaper), {});
    add(Label::create(texts.title, "", kTitleStyle), kTitlePlace);
    message_ = Label::create(texts.message, "", kMessageStyle);
    message_->setName(kMessageLabel);
    add(message_, kMessagePlace);
    const Node* yesButton = add(createButton(kYesButton, texts.yes, kYesColor), kYesPlace);
    const Node* noButton = add(createButton(kNoButton, texts.no, kNoColor), kNoPlace);

    takeTouches(yesButton, noButton);
    takeKeys();
    addListener(makeWheelBlocker([] { return true; }));
}

void Prompt::onEnter() {
    Node::onEnter();
    Scheduler::instance().setPaused(true);
}

void Prompt::onExit() {
    Scheduler::instance().setPaused(false);
    Node::onExit();
}

void Prompt::setMessage(std::string message) {
    message_->setString(std::move(message));
}

void Prompt::takeTouches(const Node* yesButton, const Node* noButton) {
    auto* listener = make<TouchListener>();
    listener->swallowsTouches = true;
    listener->onBegan = [this](Touch&) {
        notePressBegan();
        return true;
    };
    listener->onEnded = [=, this](Touch& touch) {
        const auto hits = [&](const Node* button) {
            // Both ends of the touch must be on the same button, so sliding off it, or from one to
            // the other, answers nothing.
            return button->containsWorldPoint(touch.startLocation) && button->containsWorldPoint(touch.location);
        };
        if (hits(yesButton) || hits(noButton)) answer(hits(yesButton));
    };
    addListener(listener);
}

void Prompt::takeKeys() {
    auto* listener = make<KeyListener>();
    listener->onText = [](TextEvent& event) { event.stopPropagation(); };
    listener->onPressed = [this](KeyEvent& event) {
        event.stopPropagation();
        // Enter or Back may have gone down before the prompt opened, and its release alone must
        // not answer a question that came up meanwhile.
        hasHeardPress_ = true;
        // A key held down repeats its press.
        if (std::exchange(heldKey_, event.key) != event.key) notePressBegan();
    };
    listener->onReleased = [this](KeyEvent& event) {
        event.stopPropagation();
        heldKey_ = Key::None;
        if (hasHeardPress_ && (event.key == Key::Enter || event.key == Key::Back)) answer(event.key == Key::Enter);
    };
    addListener(listener);
}

void Prompt::notePressBegan() {
    // For a key held from tick 40 this stays 40 through its repeats, so a quit warning first shown
    // in tick 60 counts as unseen.
    pressBegan_ = Director::instance().getTickCount();
}

void Prompt::answer(bool yes) {
    // Taken out of the member, so a second answer calls nobody. The rest is copied to a local too,
    // because removeFromParent may destroy this prompt and no member may be used after it.
    const auto onAnswer = std::exchange(onAnswer_, {});
    const Answer answer{.yes = yes, .pressBegan = pressBegan_};
    // The card goes before the callback, so a reply that asks again does not find the old one
    // through shown.
    removeFromParent();
    if (onAnswer) onAnswer(answer);
}
