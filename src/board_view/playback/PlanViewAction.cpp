/*
 * Plays destruction plans, which are handed in again every frame. A new plan is started once and
 * dispatched by its item action to a blast, a bomb, a collision or a butterfly. Later frames
 * matter only to the spread flights, which send their beam when the countdown is at 0. Sprites
 * receive a step that carries the plan and its cells, and some effects also get a RecordReply with
 * which to answer the plan.
 */
#include "board_view/playback/PlanViewAction.h"

#include "board/GameBoardLogic.h"
#include "board/ports/BoardSounds.h"
#include "board_view/effects/CellEffects.h"
#include "board_view/effects/CommonEffect.h"
#include "board_view/playback/RecordReply.h"
#include "board_view/playback/Steps.h"
#include "tiles/ZOrder.h"

using engine::Node;
using engine::Vec2;

namespace {

using Plan = GameBoardActionDataSet;
using Type = GameItemActionType;

Vec2 centreOf(IntCoord cell) {
    return TileStage::getGameItemPosInView(cell);
}

/// A blast has a sprite of its own: a booster or a butterfly may set one off on any cell.
void blast(BoardCells& cells, Plan& plan, TileConst kind) {
    TileSprite* special = TileSprite::create(kind, plan.animalType.color);
    addLooseSprite(cells, *special, centreOf(plan.firstPos)).broken(stepFor(cells, plan));
}

void doubleBlast(BoardCells& cells, const Plan& plan) {
    CommonEffect::playParticles("qorm_poom_double", {cells.boardNode(), centreOf(plan.firstPos), z_order::kBlast});
    CommonEffect::playSound(sound::kBigBomb);
}

// The update must come before the lookup, since the bomb's sprite may not exist or match until
// then. If there is still no sprite, nothing is played.
void fireBomb(BoardCells& cells, Plan& plan) {
    // A booster has only just made the bomb.
    if (cells.logic().itemAt(plan.firstPos).needUpdate) cells.update(plan.firstPos);
    if (TileSprite* bomb = cells.getTileSprite(plan.firstPos, ItemSpriteType::Item)) bomb->active(stepFor(cells, plan));
}

// Both bombs give way to a single new sprite halfway between them: centres at (100, 60) and (180,
// 60) put it at (140, 60). Releasing a sprite takes it from its cell's view, so it has to be
// removed from the board here.
void fireBombPair(BoardCells& cells, Plan& plan) {
    for (IntCoord cell : {plan.firstPos, plan.secondPos}) {
        if (Node* bomb = cells.at(cell).release(ItemSpriteType::Item)) bomb->removeFromParent();
    }
    TileSprite* pair = TileSprite::create(TileConst::ColourBomb);
    pair->setPosition((centreOf(plan.firstPos) + centreOf(plan.secondPos)) / 2.f);
    cells.boardNode().addChild(pair, z_order::kLifted);
    pair->bomb(stepFor(cells, plan));
}

void collide(BoardCells& cells, Plan& plan) {
    ItemView& first = cells.at(plan.firstPos);
    ItemView& second = cells.at(plan.secondPos);
    // Settled before either sprite is released, because releasing the first would change the
    // answer for the second. The effect therefore gets both sprites or two nulls, whichever
    // argument is evaluated first.
    const bool hasBoth = first.getGameItemSprite() && second.getGameItemSprite();
    const auto lift = [hasBoth](ItemView& view) { return hasBoth ? view.release(ItemSpriteType::Item) : nullptr; };
    CommonEffect::playSpecialBombCollideEffect(lift(first), lift(second), plan.firstPos.row == plan.secondPos.row,
                                               {cells.boardNode(), first.centre(), z_order::kLifted},
                                               RecordReply(plan));
}

void flyButterfly(BoardCells& cells, Plan& plan) {
    // A butterfly that comes from no cell starts at the point stored in the plan.
    const Vec2 start = plan.firstPos == kNoCell ? Vec2{plan.viewPoint.x, plan.viewPoint.y} : centreOf(plan.firstPos);
    TileSprite* butterfly = TileSprite::create(TileConst::Butterfly, plan.animalType.color);
    // The reply writes the butterfly's own phase instead of the default one. It travels in the
    // step as the completion call, so it is also sent if the sprite goes away early.
    addLooseSprite(cells, *butterfly, start).broken(stepFor(cells, plan, RecordReply(plan, phase::kButterflyOver)));
}

/// The board has changed the target already. It is shown when the beam arrives.
void sendSpecial(BoardCells& cells, const Plan& plan) {
    const IntCoord target = plan.firstPos;
    // The target is copied because the plan may be gone when the beam arrives. The cells are held
    // by reference and must still exist then.
    const auto arrive = [&cells, target] {
        // Marks the item as out of date only on arrival, so that the cell keeps its old look while
        // the beam is on its way.
        cells.logic().itemAt(target).needUpdate = true;
        if (cells.at(target).getGameItemSprite()) CellEffects::playStruckByBombEffect(cells.at(target));
    };
    CellEffects::playBirdSpreadBySpecialColorEffect(cells.at(target), cells.at(plan.secondPos), plan.changeFlag,
                                                    arrive);
}

void start(BoardCells& cells, Plan& plan) {
    // Comes before the dispatch, and so covers the default case too: on the next frame the plan is
    // no longer new and isn't started twice.
    plan.start();
    switch (plan.itemAction()) {
        case Type::RowBlast: return blast(cells, plan, TileConst::RowBlaster);
        case Type::ColumnBlast: return blast(cells, plan, TileConst::ColumnBlaster);
        case Type::WrapBlast: return blast(cells, plan, TileConst::Wrap);
        case Type::WrapWithWrap: return doubleBlast(cells, plan);
        case Type::ColourBomb:
        case Type::BombWithLine:
        case Type::BombWithWrap:
        case Type::BombWithButterfly: return fireBomb(cells, plan);
        case Type::BombWithBomb: return fireBombPair(cells, plan);
        case Type::BombCleanUp:
            // For this action the plan's integer holds the colour of the burst.
            return CellEffects::playAnimalDestroyEffect(cells.at(plan.firstPos), static_cast<Colour>(plan.intParam),
                                                        CellEffects::Fate::Bursts);
        case Type::Collide: return collide(cells, plan);
        case Type::Butterfly: return flyButterfly(cells, plan);
        // The spread flights end up here: they show nothing until their countdown has run out.
        default: return;
    }
}

}  // namespace

void PlanViewAction::runViewAction(BoardCells& cells, Plan& plan) {
    if (plan.isNew()) return start(cells, plan);
    // A new plan has already returned above, so even a flight that begins with a countdown of 0
    // sends its beam in a later frame than its start.
    const bool isFlight = isOneOf(plan.itemAction(), Type::SpreadLine, Type::SpreadWrap, Type::SpreadButterfly);
    if (isFlight && plan.isRunning() && plan.countdownFrames == 0) sendSpecial(cells, plan);
}
