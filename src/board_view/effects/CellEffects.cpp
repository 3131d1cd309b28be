/*
 * Plays what happens to the layers of a cell: bursts, beams, hints, touches and the fades of the
 * whole board. The functions look up a layer's node in the `ItemView` and start actions on it.
 * Where an item or dig block goes for good, the view also releases the layer, and the node is
 * removed from the board at once or when its end has played. Moves that may be interrupted run
 * under a tag, by which they are replaced or stopped, and an item's size is always worked out from
 * the layer's rest scale.
 */
#include "board_view/effects/CellEffects.h"

#include <cmath>

#include "board/ports/BoardSounds.h"
#include "board_view/cell/ItemView.h"
#include "board_view/effects/CommonEffect.h"
#include "component/animation/AniPlayer.h"
#include "component/animation/Spine.h"
#include "engine/actions/Actions.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "tiles/TileSprite.h"
#include "tiles/ZOrder.h"
#include "tiles/dig/TileDigGround.h"
#include "tiles/dig/TileDigJewel.h"

using namespace engine;

namespace {

constexpr int kScaleTag = 10;
constexpr int kTrembleTag = 11;
constexpr int kHintArrowsTag = 10002;
// Serves both the delayed action that will set the mark and the glow itself, so `clearBeamMarks`
// can undo a mark at either stage.
constexpr int kBeamMarkTag = 10003;

constexpr float kBurstSeconds = 0.2f;
constexpr float kBeamMarkDelay = 0.5f;
constexpr int kHintLeans = 5;
constexpr float kHintFadeSeconds = 0.3f;
constexpr float kPressedScale = 1.2f;
constexpr float kPressSeconds = 0.15f;
constexpr float kStartScaleSeconds = 0.2f;
constexpr float kOpeningSeconds = 0.45f;
constexpr float kClosingSeconds = 0.3f;

/// From the top down.
constexpr ItemSpriteType kMarkedLayers[]{ItemSpriteType::Lock, ItemSpriteType::Furball, ItemSpriteType::Item};

// The old action has to stop first: a tag does not make actions exclusive, and two scalings at
// once would fight over the node.
void runTagged(Node& node, int tag, Action* action) {
    node.stopActionByTag(tag);
    action->setTag(tag);
    node.runAction(action);
}

// `at` throws if there is no item layer, so callers first make sure that the view has an item
// sprite.
Vec2 restScaleOfItem(const ItemView& view) {
    return view.layers().at(ItemSpriteType::Item).restScale;
}

/// Where the item is drawn: it may be between two cells.
CommonEffect::Place burstPlace(const ItemView& view, int z) {
    const Node* item = view.getGameItemSprite();
    return {view.parent(), item ? item->getPosition() : view.centre(), z};
}

void playDestroyParticles(const ItemView& view, Colour colour) {
    if (colour == Colour::None) return;
    CommonEffect::playParticles("ye_dead_" + std::to_string(static_cast<int>(colour)),
                                burstPlace(view, z_order::kBurstParticles));
}

Action* shrinkAway(Vec2 scale) {
    constexpr float kLastScale = 0.3f;
    constexpr std::uint8_t kLastOpacity = 168;
    constexpr Color kLastTint{0, 170, 229};
    return act::sequence({act::spawn({act::scaleTo(kBurstSeconds, scale.x * kLastScale, scale.y * kLastScale),
                                      act::fadeTo(kBurstSeconds, kLastOpacity), act::tintTo(kBurstSeconds, kLastTint)}),
                          act::removeSelf()});
}

// The node is lifted only if it got its glow, because `clearBeamMarks` lowers it only where it
// finds one. A second beam on the same node changes nothing.
void markAsTarget(Node& covering) {
    if (covering.getChildByTag(kBeamMarkTag)) return;
    if (Node* glow = CommonEffect::loopEffect("wuxiao_2", {covering, covering.getContentSize().centre(), 0})) {
        glow->setTag(kBeamMarkTag);
        covering.setLocalZOrder(z_order::kBeamTarget);
    }
}

// The angles are absolute. With 7 drawn, the item swings between 7 and -14 degrees, and goes on
// until `clearBeamMarks` stops it and sets it upright.
void tremble(Node& item) {
    constexpr float kSwingSeconds = 0.08f;
    RandomStream& looks = Random::looks();
    const float angle = looks.range(6, 9) * (looks.below(2) == 0 ? 1.f : -1.f);
    runTagged(item, kTrembleTag,
              act::repeatForever(
                  act::sequence({act::rotateTo(kSwingSeconds, angle), act::rotateTo(kSwingSeconds, -2 * angle)})));
}

void showHintArrows(const ItemView& view, Vec2 way, float seconds) {
    auto* arrows = cc::Spine::create("switch");
    if (!arrows) return;
    arrows->setAnimation(0, "switch", true);
    arrows->setPosition(view.centre() + way * (kCellSize / 2.f));
    // Positions count y upwards while rotation runs clockwise, hence the minus: a way straight up
    // gives -90 degrees.
    arrows->setRotation(toDegrees(std::atan2(-way.y, way.x)));
    arrows->setCascadeOpacityEnabled(true);
    arrows->setOpacity(0);
    // The fade-in is taken off the wait, so the fade-out begins just as `seconds` have passed. For
    // 2.45 seconds that is 0.3 in, 2.15 of waiting and 0.3 out.
    arrows->runAction(act::sequence({act::fadeIn(kHintFadeSeconds), act::delay(seconds - kHintFadeSeconds),
                                     act::fadeOut(kHintFadeSeconds), act::removeSelf()}));
    view.parent().addChild(arrows, z_order::kBlast, kHintArrowsTag);
}

// Does nothing unless the layer holds a block of this class, so `playDigDecAnimation` can try both
// classes without knowing which is there.
template <class Block>
void lowerDigBlock(ItemView& view, int level) {
    auto* block = dynamic_cast<Block*>(view.getItemSprite(ItemSpriteType::DigBlock));
    if (!block) return;
    if (level > 0) return block->changeLevel(level, {});
    // The view gives the block up before its last change of level, whose callback then removes the
    // node from the board.
    view.release(ItemSpriteType::DigBlock);
    block->changeLevel(0, [block] { block->removeFromParent(); });
}

}  // namespace

// Kinds that are not listed return early and keep their layer. For the others the node's removal
// is arranged first and the layer released last.
void CellEffects::playAnimalDestroyEffect(ItemView& view, Colour colour, Fate fate) {
    TileSprite* sprite = view.getTileSprite(ItemSpriteType::Item);
    if (!sprite) return;
    switch (sprite->getKind()) {
        case TileConst::Piece:
        case TileConst::Crystal:
            if (fate == Fate::IsCollected) {
                // The view still holds a reference, so the sprite outlives this call until the
                // release below.
                sprite->removeFromParent();
            } else {
                playDestroyParticles(view, colour);
                sprite->runAction(shrinkAway(restScaleOfItem(view)));
            }
            break;
        case TileConst::ColourBomb:
            sprite->broken(TileSprite::Animation().setOnCompleted([sprite] { sprite->removeFromParent(); }));
            break;
        case TileConst::RowBlaster:
        case TileConst::ColumnBlaster:
        case TileConst::Wrap:
        case TileConst::Butterfly:
            // Its plan starts in the next frame, with a sprite of its own.
            sprite->runAction(act::sequence({act::delay(kTickSeconds), act::removeSelf()}));
            break;
        default: return;
    }
    view.release(ItemSpriteType::Item);
}

// The item goes at once, whatever its fate. Only a bursting one gets the effect, particles and
// sound.
void CellEffects::playAnimationAnimalDestroyByBird(ItemView& view, Colour colour, Fate fate) {
    if (fate == Fate::Bursts) {
        playStruckByBombEffect(view);
        playDestroyParticles(view, colour);
        CommonEffect::playSound(sound::match(1));
    }
    if (Node* item = view.release(ItemSpriteType::Item)) item->removeFromParent();
}

void CellEffects::playStruckByBombEffect(ItemView& view) {
    CommonEffect::playEffect("wuxiao_2_dead", burstPlace(view, z_order::kBurst));
}

void CellEffects::playBirdSpreadBySpecialColorEffect(ItemView& target, ItemView& bomb, bool free, Done done) {
    // Another blast may have taken the bomb, and something else its cell.
    TileSprite* firing = bomb.getTileSprite(ItemSpriteType::Item);
    if (firing && firing->getKind() == TileConst::ColourBomb) firing->setLocalZOrder(z_order::kFiringBomb);
    CommonEffect::playSound("sounds/battle_rainbow_hit.mp3");

    // Only the topmost of these layers is marked: on a locked item the lock gets the glow and the
    // item does not.
    for (ItemSpriteType layer : kMarkedLayers) {
        if (Node* covering = target.getItemSprite(layer)) {
            runTagged(*covering, kBeamMarkTag, act::after(kBeamMarkDelay, [covering] { markAsTarget(*covering); }));
            break;
        }
    }

    // The item may be gone when the beam's effect ends. The reference keeps the node alive, and
    // the parent check leaves one that has been taken off the board alone. `done` is called either
    // way.
    auto arrive = [item = RefPtr(free ? target.getGameItemSprite() : nullptr), done = std::move(done)] {
        if (item && item->getParent()) tremble(*item);
        if (done) done();
    };
    const Vec2 reach = target.centre() - bomb.centre();
    if (auto* beam = CommonEffect::playEffect("wuxiao", {bomb.parent(), bomb.centre(), z_order::kBeam}, arrive)) {
        // Stretches the beam to the distance: over 300 units, a picture 150 wide is scaled by 2. A
        // width of zero would divide by zero.
        if (const float width = beam->getCollisionBox().width; width > 0) beam->setScaleX(length(reach) / width);
        beam->setRotation(toDegrees(std::atan2(-reach.y, reach.x)));
    }
}

// Looks at all three layers, since the topmost may have changed after the mark was set. A tremble
// can stop in mid-swing, so the rotation is set back by hand.
void CellEffects::clearBeamMarks(ItemView& view) {
    for (ItemSpriteType layer : kMarkedLayers) {
        Node* node = view.getItemSprite(layer);
        if (!node) continue;
        node->stopActionByTag(kBeamMarkTag);
        if (node->getActionByTag(kTrembleTag)) {
            node->stopActionByTag(kTrembleTag);
            node->setRotation(0);
        }
        if (Node* glow = node->getChildByTag(kBeamMarkTag)) {
            glow->removeFromParent();
            node->setLocalZOrder(ItemView::restingZOrder(layer, *node));
        }
    }
}

void CellEffects::playDigDecAnimation(ItemView& view, int level) {
    lowerDigBlock<TileDigGround>(view, level);
    lowerDigBlock<TileDigJewel>(view, level);
}

void CellEffects::showAdviseEffect(ItemView& view, IntCoord direction, bool withArrows) {
    Node* item = view.getGameItemSprite();
    if (!item) return;
    // Rows count downwards and y upwards, so the row changes its sign.
    const Vec2 way{direction.col, -direction.row};
    // The four moves add up to zero (-2 + 2 + 4 - 4), so each lean ends where it began.
    Action* leans = act::repeat(act::sequence({act::moveBy(0.15f, way * -2.f), act::moveBy(0.03f, way * 2.f),
                                               act::moveBy(0.01f, way * 4.f), act::moveBy(0.3f, way * -4.f)}),
                                kHintLeans);
    // The moves are relative. Without this, a hint that follows an interrupted one would start
    // from a displaced item.
    view.placeItem();
    runTagged(*item, ItemView::kNudgeTag, leans);
    if (withArrows) showHintArrows(view, way, static_cast<float>(leans->getDuration()));
}

// The arrows are a child of the board and not of the cell, so they are found by their tag on the
// parent. Placing the item takes back a lean that was cut short.
void CellEffects::stopAdviseEffect(ItemView& view) {
    if (Node* arrows = view.parent().getChildByTag(kHintArrowsTag)) arrows->removeFromParent();
    view.placeItem();
}

// The bounce is relative too and adds up to zero (-4 + 6 - 2), so the item comes to rest at the
// centre, where it is put first.
void CellEffects::playElasticEffect(ItemView& view) {
    Node* item = view.getGameItemSprite();
    if (!item) return;
    view.placeItem({0, 0});
    runTagged(*item, ItemView::kNudgeTag,
              act::sequence({act::ease(Ease::SineOut, act::moveBy(0.05f, {0, -4})),
                             act::ease(Ease::SineInOut, act::moveBy(0.08f, {0, 6})),
                             act::ease(Ease::SineIn, act::moveBy(0.025f, {0, -2}))}));
}

void CellEffects::playAnimalScaleEffect(ItemView& view) {
    Node* item = view.getGameItemSprite();
    if (!item) return;
    // Taken from the layer and not from the node, which may be in the middle of another scaling.
    const Vec2 scale = restScaleOfItem(view);
    item->setScale(0);
    runTagged(*item, kScaleTag, act::scaleTo(kStartScaleSeconds, scale.x, scale.y));
}

// A pressed item grows to 1.2 times its rest scale, from 0.8 to 0.96 for example, and is drawn
// above the others. Any other touch takes it back to its resting size and depth.
void CellEffects::playAnimalTouchEffect(ItemView& view, Touch touch) {
    Node* item = view.getGameItemSprite();
    if (!item) return;
    const bool pressed = touch == Touch::Pressed;
    const Vec2 scale = restScaleOfItem(view) * (pressed ? kPressedScale : 1);
    item->setLocalZOrder(pressed ? z_order::kLifted : ItemView::restingZOrder(ItemSpriteType::Item, *item));
    if (touch == Touch::Dragged) {
        // A dragged item gets its size at once. A press that is still scaling would overwrite it
        // in the next frame.
        item->stopActionByTag(kScaleTag);
        item->setScaleXY(scale);
    } else {
        runTagged(*item, kScaleTag, act::scaleTo(kPressSeconds, scale.x, scale.y));
    }
}

// Clears the opacity of every layer of the cell, not just the item's, from which `showOpening` can
// fade them in. Layers without a node are skipped.
void CellEffects::hideItem(ItemView& view) {
    for (const auto& [layer, held] : view.layers()) {
        if (held.node) held.node->setOpacity(0);
    }
}

void CellEffects::showOpening(ItemView& view, float delay) {
    for (const auto& [layer, held] : view.layers()) {
        if (held.node) held.node->runAction(act::sequence({act::delay(delay), act::fadeIn(kOpeningSeconds)}));
    }
}

void CellEffects::showClosing(ItemView& view, float delay) {
    for (const auto& [layer, held] : view.layers()) {
        if (!held.node) continue;
        // Portals vanish at once, without waiting for the delay. The other layers fade when the
        // sweep reaches the cell.
        if (layer == ItemSpriteType::Portal) held.node->setVisible(false);
        held.node->runAction(act::sequence({act::delay(delay), act::fadeOut(kClosingSeconds)}));
    }
}
