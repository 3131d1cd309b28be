/*
 * Turns a step's field values into what the player sees: an overlay with holes, a finger, a text
 * box, and the actions that bring them in and out. Values are found through the position of a
 * field in the type's list, and staged nodes are found again in the layer by their tags. To end, a
 * step either calls finish(), which sends the pieces out and posts nextStep(), or hands nextStep()
 * to runAction() to follow an overlay action. Both ways reach the TeachManager only while the same
 * step is still current.
 */
#include "component/teach/TeachStep.h"

#include <algorithm>

#include "component/actions/KivoActionDataManager.h"
#include "component/animation/AniPlayer.h"
#include "component/teach/DefaultTeachTypes.h"
#include "component/teach/TeachDataManager.h"
#include "component/ui/UIManager.h"
#include "component/ui/richtext/UIRichTextSimple.h"
#include "engine/actions/Actions.h"
#include "engine/base/Post.h"
#include "engine/input/EventDispatcher.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/nodes/NineSliceSprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Viewport.h"

namespace cc {
namespace {

using namespace teach;
namespace act = engine::act;

// Short enough for the finger to seem to jump back to its start.
constexpr float kFingerReturnSeconds = 0.01f;
// Below the order of the label, so that the background doesn't cover the text.
constexpr int kBehindText = -1;

const TeachDataManager& data() {
    return TeachDataManager::instance();
}

// Passes colour and opacity on to the children; without it, fading a holder would leave its
// content as it was.
engine::Node* cascading(engine::Node* node) {
    node->setCascadeColorEnabled(true);
    node->setCascadeOpacityEnabled(true);
    return node;
}

/// Actions set the scale and opacity of the holder, and leave the node's own alone.
engine::Node* inHolder(engine::Node* node) {
    auto* holder = cascading(engine::Node::create());
    holder->addChild(cascading(node));
    return holder;
}

}  // namespace

// Matches by key. The wait, for example, is at position 11 of a tap step and at 19 of a drag step.
// A field that the type lacks gives -1, which the data manager answers with a neutral value.
int TeachStep::positionOf(const TeachField& field) const {
    const auto found = std::ranges::find(type_.fields, field.key, &TeachField::key);
    return found == type_.fields.end() ? -1 : static_cast<int>(found - type_.fields.begin());
}

int TeachStep::integer(const TeachField& field) const {
    return data().getTeachIntDataBy(teach_, step_, positionOf(field));
}

bool TeachStep::isOn(const TeachField& field) const {
    // A missing list field reads as -1, and so counts as off.
    return data().getTeachListDataBy(teach_, step_, positionOf(field)) == 1;
}

float TeachStep::number(const TeachField& field) const {
    return data().getTeachFloatDataBy(teach_, step_, positionOf(field));
}

const std::string& TeachStep::text(const TeachField& field) const {
    return data().getTeachStringDataBy(teach_, step_, positionOf(field));
}

engine::Vec2 TeachStep::point(const TeachField& field) const {
    return data().getTeachVec2DataBy(teach_, step_, positionOf(field));
}

engine::Rect TeachStep::rect(const TeachField& field) const {
    return data().getTeachRectDataBy(teach_, step_, positionOf(field));
}

engine::Rect TeachStep::worldRect(const TeachField& field) const {
    auto area = rect(field);
    // Flips the y axis and moves from the top edge to the bottom one: with a design height of 640,
    // a rectangle at y 100 that is 50 high ends up at 640 - 100 - 50 = 490.
    area.y = engine::Viewport::instance().getDesignSize().height - area.y - area.height;
    return area;
}

void TeachStep::refuseTouch() {
    layer_.setTouchCallBackLocked(true);
    layer_.setSwallowTouches(true);
}

// Opens the lock, so that the release may finish the step. With passesThrough the forms below get
// the same touch too.
void TeachStep::acceptTouch(bool passesThrough) {
    layer_.setTouchCallBackLocked(false);
    layer_.setSwallowTouches(!passesThrough);
}

void TeachStep::tapAt(engine::Vec2 world) {
    const auto pixel = engine::Viewport::instance().toPixels(world);
    engine::EventDispatcher::instance().dispatchTouch(engine::TouchPhase::Began, pixel);
    // Queued rather than dispatched, so the release is not handled inside this call.
    engine::EventDispatcher::instance().queueTouch(engine::TouchPhase::Ended, pixel);
}

engine::Node* TeachStep::findOverlay() const {
    return layer_.getClippingNode().getChildByTag(kOverlayTag);
}

engine::Node& TeachStep::overlay() {
    if (!findOverlay())
        layer_.getClippingNode().addChild(engine::ColorLayer::create({0, 0, 0, engine::kOpaque}), 0, kOverlayTag);
    return *findOverlay();
}

bool TeachStep::showMask() {
    // Comes before the test of the mask, so that a step without one sets its threshold as well.
    layer_.getClippingNode().setAlphaThreshold(number(kThreshold));
    if (!isOn(kMask)) return false;
    // Clamped before it is narrowed to 8 bits, where 300 would wrap to 44.
    overlay().setOpacity(static_cast<std::uint8_t>(std::clamp<int>(integer(kOpacity), 0, engine::kOpaque)));
    return true;
}

void TeachStep::cutHole(const engine::Rect& area, const TeachField& picture, const TeachField& inAction, Tag tag) {
    auto* shape = text(picture).empty() ? nullptr : engine::Sprite::create(text(picture));
    if (!shape) return;
    // Each axis is scaled by itself: a picture of 50 by 50 over an area of 200 by 100 gets the
    // factors 4 and 2.
    shape->setScaleXY(area.size().toVec2() / shape->getContentSize().toVec2());

    // The action runs on this outer node, so one that sets a scale doesn't undo the stretch of the
    // shape inside.
    auto* hole = engine::Node::create();
    hole->addChild(shape);
    hole->setPosition(area.centre());
    layer_.getStencil().addChild(hole, 0, tag);
    runAction(hole, inAction);
}

engine::Node* TeachStep::makeAnimation(const TeachField& field) const {
    const auto [file, index] = data().getTeachAniDataBy(teach_, step_, positionOf(field));
    // Either part is -1 if the field is missing.
    if (file < 0 || index < 0) return nullptr;
    auto* player = AniPlayer::create(UIManager::instance().getAniFileNameByUIAniID(file), {.actionId = index});
    return player ? inHolder(player) : nullptr;
}

void TeachStep::showFinger(engine::Vec2 from, engine::Vec2 to) {
    auto* finger = makeAnimation(kFinger);
    if (!finger) return;
    finger->setPosition(from);
    layer_.addChild(finger, 0, kFingerTag);
    runAction(finger, kFingerIn);
    if (!isOn(kFingerMoves)) return;
    // Runs beside the entry action. Both moves go to absolute points, so repeating them adds up no
    // drift.
    finger->runAction(act::repeatForever(
        act::sequence({act::moveTo(number(kFingerSeconds), to), act::moveTo(kFingerReturnSeconds, from)})));
}

engine::Node& TeachStep::makeTextBox(const std::string& markup, engine::Vec2 textPosition, float rowSpacing) const {
    auto* label = UIRichTextSimple::create(markup, rect(kTextArea), false, rowSpacing);
    label->setPosition(textPosition);
    auto* box = inHolder(label);

    auto* background = text(kBox).empty() ? nullptr : engine::NineSliceSprite::create(text(kBox));
    if (!background) return *box;
    const auto capOrigin = point(kBoxCapOrigin), capSize = point(kBoxCapSize);
    // If either coordinate is 0, the sprite keeps the cap insets it was created with.
    if (capOrigin.x != 0 && capOrigin.y != 0)
        background->setCapInsets({capOrigin.x, capOrigin.y, capSize.x, capSize.y});
    // The padding counts on both sides: a text of 200 by 40 with a padding of (10, 5) gets a
    // background of 220 by 50.
    const auto size = label->getRealSize().toVec2() + 2.0f * point(kBoxPadding);
    background->setContentSize({size.x, size.y});
    box->addChild(background, kBehindText);
    return *box;
}

void TeachStep::showTextBox(engine::Node& box, engine::Vec2 position) {
    box.setPosition(position);
    layer_.addChild(&box, 0, kTextBoxTag);
    runAction(&box, kBoxIn);
}

void TeachStep::runAction(engine::Node* node, const TeachField& action, const std::function<void()>& done) const {
    bool started = false;
    // Appends done to the action before it starts. It captures locals by reference and the test of
    // started below depends on it, so it must be called before runActionByNodeBy returns.
    const auto thenDone = [&](engine::Action* built) {
        started = built != nullptr;
        return started && done ? act::sequence({built, act::call(done)}) : built;
    };
    const int id = data().getTeachActionDataBy(teach_, step_, positionOf(action));
    if (node && id >= 0) KivoActionDataManager::instance().runActionByNodeBy(node, id, thenDone);
    // Covers a null node, a negative id and an id that yields no action; otherwise a step that
    // waits for done would be stuck.
    if (!started && done) done();
}

void TeachStep::dismiss(engine::Node& parent, Tag tag, const TeachField& outAction) const {
    while (auto* node = parent.getChildByTag(tag)) {
        // Without its tag the node drops out of the search. This ends the loop, and keeps a node
        // that is still on its way out from being dismissed again or taken for one of the next
        // step.
        node->setTag(engine::kNoTag);
        // The removal is posted, because it may be requested from within the node's own action.
        runAction(node, outAction,
                  [node] { engine::post(node->liveness().guard([node] { node->removeFromParent(); })); });
    }
}

// Leaves the overlay alone, so that it carries over into the next step.
void TeachStep::finish() {
    dismiss(layer_.getStencil(), kHoleTag, kHoleOut);
    dismiss(layer_.getStencil(), kSecondHoleTag, kSecondHoleOut);
    dismiss(layer_, kTextBoxTag, kBoxOut);
    dismiss(layer_, kFingerTag, kFingerOut);
    // Doesn't wait for the actions above, so the next step can begin while the old pieces are
    // still going out.
    engine::post(nextStep());
}

std::function<void()> TeachStep::nextStep() const {
    // Captures the layer and the step number instead of this, since the step object is gone by the
    // time of the call. Both are compared: another tutorial could be at the same number on its own
    // layer, and a second call for this step finds the number changed and does nothing.
    return layer_.liveness().guard([layer = &layer_, step = step_] {
        auto& manager = TeachManager::instance();
        if (manager.getTeachLayer() == layer && manager.getCurrentStepIndex() == step) manager.runNextTeachData();
    });
}

}  // namespace cc
