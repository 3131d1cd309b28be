/*
 * Plays the records of the general list in two stages. A new record is first started in the logic
 * and then sent to the function for its type, which usually gives a sprite a step whose callback
 * hands over cargo or answers the record. On later frames four types are looked at again: beams
 * and scores wait for their countdown, worm holes and conveyors for a phase. Callbacks that run
 * late hold a reply or a handle and not the record itself.
 */
#include "board_view/playback/BoardViewAction.h"

#include <fmt/format.h>

#include "board/GameBoardLogic.h"
#include "board/hub/PlaybackLogic.h"
#include "board/rules/features/ExploreLogic.h"
#include "board_view/BoardViewScreen.h"
#include "board_view/GameBoardView.h"
#include "board_view/effects/CellEffects.h"
#include "board_view/effects/CommonEffect.h"
#include "board_view/playback/ConveyorMove.h"
#include "board_view/playback/RecordReply.h"
#include "board_view/playback/Steps.h"
#include "component/actions/ArcMoveTo.h"
#include "engine/base/Clock.h"
#include "tiles/ZOrder.h"

using namespace engine;

namespace {

using Record = GameBoardActionDataSet;
using Type = GameItemActionType;
using Layer = ItemSpriteType;

constexpr float kReshuffleSeconds = 55 * kTickSeconds;
constexpr float kReshuffleBow = 0.4f;  ///< Of the distance flown.
/// The points of a match show once its pieces have burst.
constexpr float kScoreDelaySeconds = 0.2f;

void playMerge(BoardCells& cells, const Record& record) {
    // The animation node sits at the centre of firstPos, so its cells are given relative to that
    // one: a cell two columns to the right becomes an offset of two columns, and firstPos itself
    // would be zero.
    std::vector<IntCoord> offsets;
    for (IntCoord cell : record.mixCoordList) offsets.push_back(cell - record.firstPos);
    Node* merge = CommonEffect::buildMixSpecialAnim(offsets);
    merge->setPosition(cells.at(record.firstPos).centre());
    cells.boardNode().addChild(merge, zOrderOf(Layer::MixEffect));
}

void changeCrystal(BoardCells& cells, Record& record) {
    // The new colour travels in intParam as a number. Without an item sprite there is nothing to
    // recolour.
    if (TileSprite* crystal = cells.getTileSprite(record.firstPos, Layer::Item)) {
        crystal->color(stepFor(cells, record).setColor(static_cast<Colour>(record.intParam)));
    }
}

/// Queues a sprite's active step, which answers the record.
void activate(BoardCells& cells, Record& record, TileSprite* sprite) {
    const RecordReply reply(record);
    if (sprite) sprite->active(stepFor(cells, record, reply));
}

void spreadVenom(BoardCells& cells, Record& record) {
    const auto takeRoot = [&target = cells.at(record.secondPos), reply = RecordReply(record)] {
        // The new venom is built in the step's callback, so it does not show up before its source
        // has acted.
        target.build(Layer::Item, {TileConst::Venom});
        reply();
    };
    TileSprite* source = cells.getTileSprite(record.firstPos, Layer::Item);
    // Without a source sprite the venom takes root at once, so the target still gets its sprite
    // and the record its answer.
    source ? source->active(stepFor(cells, record, takeRoot)) : takeRoot();
}

void hopFurball(BoardCells& cells, Record& record) {
    // The record lets go of the sprite: it must not keep alive what it is waiting for.
    const std::any carried = std::exchange(record.viewNode, {});
    // The type must be the very one that handOverFurball() stores. An empty viewNode or another
    // type gives null here, which activate() accepts. The local copy keeps the sprite alive until
    // this function returns.
    const auto* furball = std::any_cast<RefPtr<TileSprite>>(&carried);
    activate(cells, record, furball ? furball->get() : nullptr);
}

/// The item fades where it is: an ease of rate 0 holds its move back to the very end.
void beEaten(Node& item) {
    constexpr float kSeconds = 1;
    constexpr Vec2 kDrop{0, -7 * kCellSize};
    // The move and the fade run side by side for one second. The item has already been released
    // from its cell, so it has to remove itself at the end.
    item.runAction(act::sequence({act::spawn({act::ease(Ease::RateOut, act::moveBy(kSeconds, kDrop), 0),
                                              act::ease(Ease::SineOut, act::fadeOut(kSeconds))}),
                                  act::removeSelf()}));
}

void moveBlackCuteBall(BoardCells& cells, Record& record) {
    const RecordReply reply(record);
    TileSprite* ball = cells.getTileSprite(record.firstPos, Layer::Item);
    if (!ball) return;
    // Without a second cell the ball does not hop: it plays its recovery where it is, and no cell
    // changes hands.
    if (record.secondPos == kNoCell) return ball->recover(stepFor(cells, record, reply));

    // Lifted before it sets off, so that it is drawn above the cells that it crosses.
    ball->setLocalZOrder(z_order::kLifted);
    ball->active(stepFor(cells, record, [&from = cells.at(record.firstPos), &to = cells.at(record.secondPos), reply] {
        // The eaten item is released before the ball's cargo is put in, otherwise two sprites
        // would claim the target's item layer. The reply comes last, when both cells are in their
        // final state.
        if (Node* eaten = to.release(Layer::Item)) beEaten(*eaten);
        to.put(from.take(ItemView::kItemLayers));
        to.placeItem();
        reply();
    }));
}

void dye(BoardCells& cells, Record& record) {
    // Not every sprite can change its colour: a lamp or a battery is built anew.
    const auto dry = [&cells, cell = record.firstPos, reply = RecordReply(record)] {
        cells.update(cell, ItemView::Entrance::Quiet);
        reply();
    };
    TileSprite* floor = cells.getTileSprite(record.firstPos, Layer::DyeFloor);
    // With no floor to splash, the item is rebuilt in its new look straight away.
    if (!floor) return dry();
    // A skeleton ends with its splash, so a copy plays it and the floor stays.
    if (floor->getSpine()) floor = &addLooseSprite(cells, *floor->clone(), floor->getPosition());
    floor->active(stepFor(cells, record, dry).setColor(record.animalType.color));
}

void scatterSeeds(BoardCells& cells, Record& record) {
    const RecordReply reply(record);
    TileSprite* dandelion = cells.getTileSprite(record.firstPos, Layer::Dandelion);
    if (!dandelion) return;
    dandelion->bomb(stepFor(cells, record));
    // The reply goes with the second step alone, so the burst by itself does not answer the
    // record.
    dandelion->recover(stepFor(cells, record, reply));
}

void spreadMoss(BoardCells& cells, Record& record) {
    ItemView& target = cells.at(record.secondPos);
    // The moss is built before it is animated, because its step needs a sprite to play on.
    target.build(Layer::Moss, {TileConst::Moss});
    TileSprite* moss = target.getTileSprite(Layer::Moss);
    if (moss) moss->initWithLogic(target.cell(), cells);
    activate(cells, record, moss);
}

void explore(BoardCells& cells, Record& record) {
    // The next step is worked out now, when the walk begins, and kept for the end. The record is
    // held by a handle, since it may be gone by then; get() gives null in that case and nothing is
    // moved.
    const auto finish = [&cells, walk = record.handle(), step = ExploreLogic::nextStep(cells.logic())] {
        Record* finished = walk.get();
        if (!finished) return;
        ExploreLogic::finishStep(cells.logic(), *finished, step);
        ItemView& from = cells.at(finished->firstPos);
        ItemView& to = cells.at(finished->secondPos);
        // The phase decides what becomes of the sprites. In kMove the two cells trade items, in
        // kAchieve the first cell's item goes to the second and nothing comes back, and in kAttack
        // both cells are left as they are, without being placed again.
        if (finished->phase == phase::kMove) from.exchangeItems(to);
        if (finished->phase == phase::kAchieve) to.put(from.take(ItemView::kItemLayers));
        if (finished->phase == phase::kAttack) return;
        from.placeItem();
        to.placeItem();
    };
    TileSprite* explorer = cells.getTileSprite(record.firstPos, Layer::Item);
    // Without a sprite the step is finished at once, so the logic does not depend on there being
    // something to animate.
    explorer ? explorer->broken(stepFor(cells, record, finish)) : finish();
}

void openWormHoles(BoardCells& cells, Record& record) {
    const auto holeIsReady = [swap = record.handle()] {
        if (Record* waiting = swap.get()) {
            // Called once for each of the two holes. The first call sets kOneHoleReady, the second
            // finds that value and sets kStep, whichever hole is the quicker.
            waiting->phase = waiting->phase == phase::kOneHoleReady ? phase::kStep : phase::kOneHoleReady;
        }
    };
    for (const auto& [here, there] :
         {std::pair{record.firstPos, record.secondPos}, {record.secondPos, record.firstPos}}) {
        TileSprite* hole = cells.getTileSprite(here, Layer::WormHole);
        // Both holes get the same pair of cells, each seen from its own side. A missing hole
        // counts as ready, so with neither sprite present the record reaches kStep within this
        // call.
        hole ? hole->active(stepFor(cells, record, holeIsReady).setCoord(here, there)) : holeIsReady();
    }
}

void closeWormHoles(BoardCells& cells, Record& record) {
    // Leaving kSwap here keeps the next frame from closing the holes again.
    record.phase = phase::kOver;
    for (IntCoord cell : {record.firstPos, record.secondPos}) {
        // No sprite is carried from one hole to the other. Both cells are emptied and then built
        // from what the logic holds in them.
        for (Layer layer : ItemView::kItemLayers) cells.at(cell).removeItemSprite(layer);
        cells.at(cell).removeItemSprite(Layer::HoneyPuddle);
        cells.update(cell, ItemView::Entrance::Quiet);
    }
}

void recharge(BoardCells& cells, Record& record) {
    if (TileSprite* sprite = cells.getTileSprite(record.firstPos, Layer::Item)) sprite->recover(stepFor(cells, record));
}

/// The points float up from the cell that the record names, outlined in the colour of the piece that earned them.
void popUpScore(GameBoardView& view, const Record& record) {
    // The total has been refreshed by now, so a record without a valid cell still counts and
    // merely shows no floating points.
    if (!view.logic().isPosValid(record.firstPos)) return;
    const GameItemData& item = view.logic().itemAt(record.firstPos);
    // Type and colour are copied before the delay, because after 0.2 seconds the cell may hold
    // another item or none.
    view.runAction(act::after(kScoreDelaySeconds, [&view, cell = record.firstPos, points = record.intParam,
                                                   about = item.itemType, colour = item.color] {
        BoardViewScreen* screen = view.screen();
        Node* text = screen ? screen->createFloatingText(fmt::format("+{}", points), about, colour) : nullptr;
        if (!text) return;
        text->setPosition(GameBoardView::getGameItemPosInView(cell));
        view.addChild(text, z_order::kLifted);
    }));
}

void start(GameBoardView& view, Record& record) {
    BoardCells& cells = view.cells();
    // This comes before the switch because the functions below rely on a started record:
    // ConveyorMove, for one, needs the second cell to be where the load ends up.
    PlaybackLogic::startGameAction(view.logic(), record);
    switch (record.itemAction()) {
        case Type::Merge: return playMerge(cells, record);
        case Type::ReshuffleFlight: return BoardViewAction::runGameItemActionPassRefreshItemFlying(view, record);
        case Type::CrystalChange: return changeCrystal(cells, record);
        case Type::VenomSpread: return spreadVenom(cells, record);
        case Type::FurballTransfer: return hopFurball(cells, record);
        case Type::BlackCuteBall: return moveBlackCuteBall(cells, record);
        // There is nothing to play for a new lock, so its record ends at once.
        case Type::PlaceLock: record.phase = phase::kOver; return;
        case Type::LayGoldFloor:
            // The gold floor is searched for over the cells, as its sprite need not be at the
            // record's first cell.
            return activate(cells, record, cells.findTileSprite(TileConst::GoldFloor, Layer::GoldFloor));
        case Type::DyeFloor: return dye(cells, record);
        case Type::Conveyor: return ConveyorMove::play(cells, record);
        case Type::FlipFloor: return activate(cells, record, cells.getTileSprite(record.firstPos, Layer::FlipFloor));
        case Type::DandelionSeeds: return scatterSeeds(cells, record);
        case Type::MossSpread: return spreadMoss(cells, record);
        case Type::Explore: return explore(cells, record);
        case Type::WormHoleSwap: return openWormHoles(cells, record);
        case Type::BatteryRecharge:
        case Type::LampRecharge: return recharge(cells, record);
        // Records without a case have still been started. BombBeam and Score are among them, and
        // are played once their countdown has run out.
        default: return;
    }
}

}  // namespace

void BoardViewAction::runGameItemAction(GameBoardView& view, Record& record) {
    // A record that starts in this frame is not looked at further, so its follow-up comes in a
    // later frame at the earliest.
    if (record.isNew()) return start(view, record);

    BoardCells& cells = view.cells();
    const bool isDue = record.isRunning() && record.countdownFrames == 0;
    if (record.is(Type::BombBeam) && isDue) {
        CellEffects::playBirdSpreadBySpecialColorEffect(cells.at(record.firstPos), cells.at(record.secondPos),
                                                        record.changeFlag);
    } else if (record.is(Type::Score) && isDue) {
        view.logic().screen().refreshScore();
        popUpScore(view, record);
    } else if (record.is(Type::WormHoleSwap) && record.phase == phase::kSwap) {
        closeWormHoles(cells, record);
    } else if (record.is(Type::Conveyor) && record.phase == phase::kMoveOver) {
        ConveyorMove::handOver(cells, record);
    }
}

void BoardViewAction::runGameItemActionPassRefreshItemFlying(GameBoardView& view, Record& record) {
    const RecordReply reply(record);
    ItemView& source = view.cells().at(record.firstPos);
    ItemView& target = view.cells().at(record.secondPos);
    Node* piece = source.getGameItemSprite();
    if (!piece) return;

    source.placeItem();
    piece->setLocalZOrder(z_order::kReshuffling);
    // The bow grows with the way to go, and the cast drops the fraction: for centres 212 apart,
    // 0.4 of that is 84.8, which becomes 84.
    const auto bow = static_cast<int>(kReshuffleBow * distance(source.centre(), target.centre()));
    Action* flight =
        act::ease(Ease::SineInOut, ArcMoveTo::create(kReshuffleSeconds, target.centre(), ArcMoveTo::Side::Left, bow));
    // Sharing the nudge's tag lets code that stops a nudge stop this flight too, as the conveyor
    // does before it slides a node.
    flight->setTag(ItemView::kNudgeTag);
    piece->runAction(flight);

    // The cargo is taken now and not on landing, so a source cell is already empty when another
    // piece of the reshuffle lands in it. The timer runs on the board view, so the hand-over does
    // not depend on the flight action of the piece.
    view.runAction(act::after(kReshuffleSeconds, [&target, cargo = source.take(ItemView::kItemLayers), reply] {
        target.put(cargo);
        target.placeItem();
        reply();
    }));
}
