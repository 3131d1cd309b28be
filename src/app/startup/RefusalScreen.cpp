/*
 * Builds a scene in layers, from the background through a dusk tint to a card with a ribbon, texts
 * and an OK button, and makes the director show it. The sprite sheet is loaded first, because each
 * picture is then looked up and a plain coloured plate stands in for one that is absent.
 * Everything on the card is placed by constants in the card's own coordinates; the viewport
 * decides only where the card and the background go. Listeners on the scene end the main loop.
 */
#include "app/startup/RefusalScreen.h"

#include <algorithm>

#include "engine/input/Listener.h"
#include "engine/io/FileSystem.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/nodes/NineSliceSprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/MainLoop.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Viewport.h"
#include "engine/text/Label.h"

namespace zun::refusalScreen {
namespace {

using namespace engine;

constexpr auto kSheet = "plist/imgs.plist";
constexpr auto kMeadow = "title/meadow.dxt";
constexpr auto kPanel = "ui/panel.png";
constexpr auto kRibbon = "ui/ribbon.png";
constexpr auto kButton = "ui/button_go.png";
constexpr auto kTitle = "Thistledown";
constexpr auto kOk = "OK";

constexpr Insets kPanelInsets{72, 72, 72, 72};
constexpr Insets kButtonInsets{54, 54, 50, 56};
constexpr Size kCardSize{600, 680};
constexpr Size kButtonSize{300, 108};
// Centred on a card 600 wide, the longest line leaves 50 free on either side.
constexpr float kTextWidth = 500;
constexpr float kGap = 28;

// In the card, whose origin is its bottom left corner.
constexpr float kRibbonRise = 6;
constexpr float kTextsBelowTop = 110;
// This is the height of the button's middle: at 108 high, the button spans 56 to 164.
constexpr float kButtonFromBottom = 110;
// Offsets from the middle of the ribbon and of the button, whose children the labels are.
constexpr Vec2 kRibbonTextPlace{0, 20};
constexpr Vec2 kButtonTextPlace{0, 6};

// The game's palette.
constexpr Rgba kDusk{11, 32, 48, 166};
constexpr Rgba kSky{127, 220, 255};
constexpr Rgba kCream{251, 230, 187};
constexpr Rgba kGo{63, 174, 43};
constexpr Rgba kGoDark{29, 100, 32};
constexpr Rgba kBerry{224, 47, 44};
constexpr Rgba kToadstoolDark{140, 20, 32};
constexpr Rgba kInk{107, 55, 20};
constexpr Rgba kSoftInk{138, 79, 32};

constexpr TextOutline kRibbonOutline{.color = kToadstoolDark, .width = 4};
constexpr TextOutline kButtonOutline{.color = kGoDark, .width = 4};
constexpr TextStyle kRibbonStyle{.fontSize = 58, .outline = kRibbonOutline};
constexpr TextStyle kButtonStyle{.fontSize = 50, .outline = kButtonOutline};
constexpr TextStyle kHeadingStyle{
    .fontSize = 42, .color = kInk, .alignment = TextAlignment::Center, .maxLineWidth = kTextWidth};
constexpr TextStyle kAdviceStyle{
    .fontSize = 34, .color = kSoftInk, .alignment = TextAlignment::Center, .maxLineWidth = kTextWidth};
constexpr TextStyle kLineStyle{
    .fontSize = 24, .color = kSoftInk, .alignment = TextAlignment::Center, .maxLineWidth = kTextWidth};

bool hasPicture(const char* picture) {
    // Asks the frame cache only, so the sheet must have been added before the card is built.
    return SpriteFrameCache::instance().getSpriteFrameByName(picture) != nullptr;
}

/// Where the content lacks a picture: a plate of the game's colour, anchored at its middle as a picture is.
Node* createPlate(Size size, Rgba color) {
    Node* plate = ColorLayer::create(color, size);
    plate->setAnchorPoint({0.5f, 0.5f});
    return plate;
}

/// A picture of the game's, stretched to the size, or a plate.
Node* createStretched(const char* picture, Insets insets, Size size, Rgba fallback) {
    // Picture or plate, the node gets the same size, so children placed by that size's constants
    // land in the same spot.
    if (!hasPicture(picture)) return createPlate(size, fallback);
    auto* sprite = NineSliceSprite::create(picture);
    sprite->setInsets(insets);
    sprite->setContentSize(size);
    return sprite;
}

/// The title's meadow, covering the screen, or its sky.
Node* createBackground(Rect screen) {
    if (!FileSystem::instance().exists(kMeadow)) return ColorLayer::create(kSky);
    Sprite* meadow = Sprite::create(kMeadow);
    const Size picture = meadow->getContentSize();
    // The larger ratio covers the screen both ways and lets the rest overhang. A picture of 1000
    // by 500 on a screen of 1000 by 1000 is scaled by max(1, 2) = 2, and 500 sticks out on the
    // left and on the right.
    meadow->setScale(std::max(screen.size().width / picture.width, screen.size().height / picture.height));
    meadow->setPosition(screen.centre());
    return meadow;
}

Node* createRibbon() {
    // The picture keeps its own size while the plate is 600 by 108, so the title below is placed
    // by the node's content size and not by a constant.
    Node* ribbon = hasPicture(kRibbon) ? Sprite::createWithSpriteFrameName(kRibbon)
                                       : createPlate({kCardSize.width, kButtonSize.height}, kBerry);
    Label* title = Label::create(kTitle, "", kRibbonStyle);
    title->setPosition(Vec2{ribbon->getContentSize().width / 2, ribbon->getContentSize().height / 2} +
                       kRibbonTextPlace);
    ribbon->addChild(title);
    return ribbon;
}

Node* createOkButton() {
    Node* button = createStretched(kButton, kButtonInsets, kButtonSize, kGo);
    // open() finds the button among the card's children by this name and dereferences the result,
    // so the two must agree.
    button->setName(kOkButton);
    Label* label = Label::create(kOk, "", kButtonStyle);
    // Measured from the button's bottom left corner: the middle is at (150, 54), and the offset
    // lifts the label to (150, 60).
    label->setPosition(Vec2{kButtonSize.width / 2, kButtonSize.height / 2} + kButtonTextPlace);
    button->addChild(label);
    return button;
}

/// The texts, one under another, from the top of the card down.
void addTexts(Node& card, const Refusal& refusal) {
    const Wording wording = wordingFor(refusal.kind);
    // The top edge of the next text, starting at 680 - 110 = 570.
    float top = kCardSize.height - kTextsBelowTop;
    const auto add = [&](const char* name, const std::string& text, const TextStyle& style) {
        // An empty text leaves `top` alone too, so the next one moves up and no double gap shows.
        if (text.empty()) return;
        Label* label = Label::create(text, "", style);
        label->setName(name);
        // Anchored at the middle of its top edge, a text that wraps to more lines grows downwards
        // and not into the one above.
        label->setAnchorPoint({0.5f, 1});
        label->setPosition({kCardSize.width / 2, top});
        card.addChild(label);
        // The height is known only once the label is made. After a heading 50 high, the next text
        // starts at 570 - 50 - 28 = 492.
        top -= label->getContentSize().height + kGap;
    };
    add(kHeadingLabel, wording.heading, kHeadingStyle);
    add(kAdviceLabel, wording.advice, kAdviceStyle);
    add(kLineLabel, refusal.line, kLineStyle);
}

Node* createCard(const Refusal& refusal) {
    Node* card = createStretched(kPanel, kPanelInsets, kCardSize, kCream);
    card->setName(kCardName);
    Node* ribbon = createRibbon();
    // The ribbon's middle is at height 686, just above the card's top edge at 680, so it straddles
    // that edge.
    ribbon->setPosition({kCardSize.width / 2, kCardSize.height + kRibbonRise});
    card->addChild(ribbon);
    addTexts(*card, refusal);
    Node* button = createOkButton();
    button->setPosition({kCardSize.width / 2, kButtonFromBottom});
    card->addChild(button);
    return card;
}

void endTheGame() {
    MainLoop::instance().quit();
}

void takeAnswers(Node& scene, const Node& button) {
    auto* touches = make<TouchListener>();
    // The button is captured by reference and must live as long as the listener; both hang on the
    // same scene.
    touches->onBegan = [&button](Touch& touch) { return button.containsWorldPoint(touch.location); };
    touches->onEnded = [&button](Touch& touch) {
        // Tested again on release, so a finger that slides off the button before lifting ends
        // nothing.
        if (button.containsWorldPoint(touch.location)) endTheGame();
    };
    scene.addListener(touches);
    auto* keys = make<KeyListener>();
    keys->onReleased = [](KeyEvent& event) {
        if (event.key == Key::Enter || event.key == Key::Back) endTheGame();
    };
    scene.addListener(keys);
}

}  // namespace

// Other and a value outside the listed cases both leave the switch and get the general heading,
// with no advice.
Wording wordingFor(RefusalKind kind) {
    switch (kind) {
        case RefusalKind::NoRoom: return {"The disk is full", "Free some space on it, then start the game again."};
        case RefusalKind::DiskFailing:
            return {"The disk could not be used", "Check the disk: it may be failing. Then start the game again."};
        case RefusalKind::InUse:
            return {"The game is already running", "Close the other one, then start the game again."};
        case RefusalKind::InTheWay:
            return {"A file is in the way", "Remove or rename the file named below, then start the game again."};
        case RefusalKind::Other: break;
    }
    return {"The game can't start", ""};
}

void open(const Refusal& refusal) {
    // The read serves as a test. If the sheet can't be read, nothing is added to the cache from it
    // and the card falls back on plates.
    if (FileSystem::instance().read(kSheet)) SpriteFrameCache::instance().addSpriteFramesWithFile(kSheet);
    const Rect screen = Viewport::instance().getVisibleRect();
    Scene* scene = Scene::create();
    scene->addChild(createBackground(screen));
    // Goes between background and card so that it dims only the first. Its alpha of 166 out of 255
    // lets about a third of the background through.
    scene->addChild(ColorLayer::create(kDusk));
    Node* card = createCard(refusal);
    card->setPosition(screen.centre());
    scene->addChild(card);
    takeAnswers(*scene, *card->getChildByName(kOkButton));
    Director::instance().replaceScene(scene);
}

}  // namespace zun::refusalScreen
