/*
 * Logs the message and shows it as a strip across the top of the visible area, in the Director's
 * overlay. The strip is found again by its name, which is how a new message replaces the one
 * before it. A tap and a timer each remove it as well.
 */
#include "engine/platform/MessageBox.h"

#include "engine/base/Log.h"
#include "engine/input/Listener.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Viewport.h"
#include "engine/text/Label.h"

namespace engine {
namespace {

constexpr auto kBannerName = "message box";
constexpr float kSecondsShown = 6;
constexpr float kPadding = 20;
constexpr float kTitleSize = 32;
constexpr float kTextSize = 26;
constexpr Rgba kBackground{48, 32, 28, 235};
constexpr Rgba kTitleColor{255, 208, 96};

Node* createBanner(const std::string& text, const std::string& title) {
    const Size screen = Viewport::instance().getVisibleSize();
    const float textWidth = screen.width - 2 * kPadding;
    Node* banner = ColorLayer::create(kBackground);
    float height = kPadding;
    // The labels are stacked from the bottom up, so the text comes first and the title lands above
    // it. With a text 60 high, the text sits at 20 and the title at 80.
    for (Label* label :
         {Label::create(text, "", {.fontSize = kTextSize, .maxLineWidth = textWidth}),
          Label::create(title, "", {.fontSize = kTitleSize, .color = kTitleColor, .maxLineWidth = textWidth})}) {
        label->setAnchorPoint({0, 0});
        label->setPosition({kPadding, height});
        banner->addChild(label);
        height += label->getContentSize().height;
    }
    height += kPadding;
    banner->setContentSize({screen.width, height});
    // The height is known only once both labels have been measured, so the banner is placed last.
    banner->setPositionY(screen.height - height);
    return banner;
}

void dismissOnTap(Node* banner) {
    auto* listener = make<TouchListener>();
    listener->swallowsTouches = true;
    listener->onBegan = [banner](Touch& touch) { return banner->containsWorldPoint(touch.location); };
    // The place is not checked again here: a touch that began on the banner dismisses it even if
    // the finger has slid off.
    listener->onEnded = [banner](Touch&) { banner->removeFromParent(); };
    banner->addListener(listener);
}

}  // namespace

void showMessageBox(const std::string& text, const std::string& title) {
    logWarning("{}: {}", title, text);
    Node& overlay = Director::instance().getOverlay();
    if (Node* previous = overlay.getChildByName(kBannerName)) previous->removeFromParent();

    Node* banner = createBanner(text, title);
    banner->setName(kBannerName);
    dismissOnTap(banner);
    // Holds this very banner rather than looking one up by name, so that an old timer cannot take
    // away a newer message.
    banner->scheduleOnce("dismiss", kSecondsShown, [banner] { banner->removeFromParent(); });
    overlay.addChild(banner);
}

}  // namespace engine
