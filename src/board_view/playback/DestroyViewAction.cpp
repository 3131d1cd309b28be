/*
 * Plays what the board destroys, wears down or collects. The logic is told of the start first,
 * then the type picks an effect. Most covers and items take one of two ways: hit() plays on a
 * sprite that stays in its cell, while breakUp() detaches the sprite, which removes itself after
 * its last step. Records that the board waits for get a reply as the step's callback; ice sets its
 * phase to over at once.
 */
#include "board_view/playback/DestroyViewAction.h"

#include "board/GameBoardLogic.h"
#include "board/hub/PlaybackLogic.h"
#include "board/ports/BoardSounds.h"
#include "board_view/GameBoardView.h"
#include "board_view/effects/CellEffects.h"
#include "board_view/effects/CommonEffect.h"
#include "board_view/frame/BoardFrame.h"
#include "board_view/frame/RabbitHat.h"
#include "board_view/playback/RecordReply.h"
#include "board_view/playback/Steps.h"
#include "tiles/ZOrder.h"

namespace {

using Record = GameBoardActionDataSet;
using Type = GameItemActionType;
using Layer = ItemSpriteType;
using Done = std::function<void()>;

// What intParam holds depends on the type of the record: a colour here, but elsewhere a number of
// hits, the ingredients left or the side of a fence.
Colour colourOf(const Record& record) {
    return static_cast<Colour>(record.intParam);
}

CellEffects::Fate fateOf(const Record& record) {
    return record.orderFlag ? CellEffects::Fate::IsCollected : CellEffects::Fate::Bursts;
}

/// The layer's sprite plays a hit, and stays.
void hit(BoardCells& cells, Record& record, Layer layer, Done done = {}, int times = 1) {
    if (TileSprite* sprite = cells.getTileSprite(record.firstPos, layer)) {
        sprite->broken(stepFor(cells, record, std::move(done)).setTimes(times));
    }
}

/// The layer's sprite leaves its cell, plays its last hit and goes.
void breakUp(BoardCells& cells, Record& record, Layer layer, Done done = {}) {
    ItemView& view = cells.at(record.firstPos);
    TileSprite* sprite = view.getTileSprite(layer);
    if (!sprite) return;
    view.release(layer);
    // The board takes a cover or a floor away at once, and may lay a new one before the cell is next updated.
    if (layer != Layer::Item) view.removeItemSprite(layer);
    // The cell has let go of the sprite, so the callback must take it out of the scene. That comes
    // before done, which therefore finds it gone.
    sprite->broken(stepFor(cells, record, [sprite, done = std::move(done)] {
        sprite->removeFromParent();
        if (done) done();
    }));
}

void breakIce(BoardCells& cells, Record& record) {
    // The flag marks the hit that takes the ice away; without it the sprite stays for the next
    // one.
    record.flagParam ? breakUp(cells, record, Layer::Ice) : hit(cells, record, Layer::Ice);
    CommonEffect::playSound(sound::kIce);
    // Neither call above was given a reply, so the record is closed here and the board does not
    // wait for the animation.
    record.phase = phase::kOver;
}

void breakChest(BoardCells& cells, Record& record) {
    const auto open = [&view = cells.at(record.firstPos), isOpen = record.flagParam, reply = RecordReply(record)] {
        if (isOpen) view.removeItemSprite(Layer::Chest);
        reply();
    };
    // The chest takes intParam hits in one step. The callback then removes it if the flag says
    // that it is open, and answers the record in both cases.
    hit(cells, record, Layer::Chest, open, record.intParam);
}

void growDandelion(BoardCells& cells, Record& record) {
    if (TileSprite* dandelion = cells.getTileSprite(record.firstPos, Layer::Dandelion)) {
        dandelion->active(stepFor(cells, record).setTimes(record.intParam));
    }
}

void dig(BoardCells& cells, const Record& record) {
    const GameItemData& block = cells.logic().itemAt(record.firstPos);
    const int level = record.is(Type::DigGround) ? block.digGroundLevel : block.digJewelLevel;
    // The flag overrides the level in the logic: a jewel block at level 2 is played with 2, or
    // with 0 if the flag is set.
    CellEffects::playDigDecAnimation(cells.at(record.firstPos), record.flagParam ? 0 : level);
}

void collectIngredient(GameBoardView& view, const Record& record) {
    constexpr int kFirstTargetPicture = 1;
    constexpr int kSecondTargetPicture = 2;
    GameBoardLogic& board = view.logic();
    const int variant = board.itemAt(record.firstPos).ingredientType;
    RabbitHat* basket = view.frame().basketAt(record.firstPos);
    // The flight to the target starts at the basket if the cell has one, otherwise at the cell
    // itself.
    const engine::Vec2 from = basket ? basket->getPosition() : view.getGameItemPosInView(record.firstPos);
    // The values are copied, since the drop may end after the record has gone.
    const auto credit = [&board, left = record.intParam, from, variant] {
        board.setTargetNumber(order::kIngredient, left, {from.x, from.y},
                              variant != 0 ? kFirstTargetPicture : kSecondTargetPicture);
    };

    engine::Node* ingredient = view.cells().at(record.firstPos).release(Layer::Item);
    // With both a basket and a sprite, the credit waits for the drop. If either is missing, the
    // sprite is simply removed and the credit given at once, so the target's number is updated on
    // every path.
    if (basket && ingredient) return basket->runDropAnimation(*ingredient, variant, credit);
    if (ingredient) ingredient->removeFromParent();
    credit();
}

/// The board gives the cell up while the butterfly is in the air.
void flyButterfly(BoardCells& cells, Record& record, Done done) {
    ItemView& view = cells.at(record.firstPos);
    // The resting sprite is replaced by a loose one that belongs to no cell, so the flight is not
    // disturbed by what the cell gets next.
    if (engine::Node* resting = view.release(Layer::Item)) resting->removeFromParent();
    TileSprite* butterfly = TileSprite::create(TileConst::Butterfly, cells.logic().itemAt(record.firstPos).color);
    addLooseSprite(cells, *butterfly, view.centre()).broken(stepFor(cells, record, std::move(done)));
}

void breakItem(BoardCells& cells, Record& record) {
    record.phase = phase::kStep;
    // If the record has a countdown, the callback is left empty and the end of the animation does
    // not answer it. Otherwise the reply is the callback.
    const Done done = record.countdownOn ? Done() : RecordReply(record);
    switch (static_cast<GameItemType>(record.typeParam)) {
        using enum GameItemType;
        case Butterfly: return flyButterfly(cells, record, done);
        case Snow:
        case Coin:
        case Venom:
        case BlackCuteBall:
        case HoneyJar:
            return record.flagParam ? breakUp(cells, record, Layer::Item, done) : hit(cells, record, Layer::Item, done);
        case Life:
            // A life is raised above its neighbours first, so that they do not cover its
            // animation.
            if (engine::Node* life = cells.at(record.firstPos).getGameItemSprite())
                life->setLocalZOrder(z_order::kLifted);
            return hit(cells, record, Layer::Item, done);
        default: return hit(cells, record, Layer::Item, done);
    }
}

}  // namespace

void DestroyViewAction::runViewAction(GameBoardView& view, Record& record) {
    // Done for every record, including those whose type has no case below, and before a sprite is
    // touched.
    PlaybackLogic::startDestroyAction(view.logic(), record);
    BoardCells& cells = view.cells();
    switch (record.itemAction()) {
        case Type::DestroyPiece:
            return CellEffects::playAnimalDestroyEffect(cells.at(record.firstPos), colourOf(record), fateOf(record));
        case Type::StruckByBomb:
            return CellEffects::playAnimationAnimalDestroyByBird(cells.at(record.firstPos), colourOf(record),
                                                                 fateOf(record));
        case Type::BreakItem: return breakItem(cells, record);
        case Type::CollectIngredient: return collectIngredient(view, record);
        case Type::DigGround:
        case Type::DigJewel: return dig(cells, record);

        // A lock gets no reply, unlike the furball in the next case, so the end of its animation
        // tells the record nothing.
        case Type::BreakLock: return breakUp(cells, record, Layer::Lock);
        case Type::RemoveGreyFurball: return breakUp(cells, record, Layer::Furball, RecordReply(record));
        case Type::BreakChest: return breakChest(cells, record);
        case Type::GrowDandelion: return growDandelion(cells, record);
        case Type::GrowRafflesia: return hit(cells, record, Layer::Rafflesia, RecordReply(record), record.intParam);

        case Type::BreakIce: return breakIce(cells, record);
        case Type::RemoveHoneyPuddle: return breakUp(cells, record, Layer::HoneyPuddle, RecordReply(record));
        case Type::RemoveMoss: return breakUp(cells, record, Layer::Moss, RecordReply(record));
        case Type::BreakFence:
            // Each side of a cell has a fence layer of its own, and intParam names the side that
            // was hit.
            return hit(cells, record, fenceLayer(static_cast<TileSide>(record.intParam)), RecordReply(record));
        default: return;
    }
}
