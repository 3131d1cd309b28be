/*
 * Slides what lies on a belt cell to the next one over one second. play() takes the load out of
 * the source cell, starts the slide and leaves the load with that cell as a shipment; handOver()
 * later collects it and puts it into the target. Between portals the way is split: copies slide
 * out of a window over the source, while the real nodes slide in through a window over the target.
 */
#include "board_view/playback/ConveyorMove.h"

#include "board/GameBoardLogic.h"
#include "board/model/Track.h"
#include "board_view/BoardCells.h"
#include "board_view/cell/ClipWindow.h"
#include "board_view/playback/RecordReply.h"
#include "engine/actions/Actions.h"
#include "tiles/TileSprite.h"

using namespace engine;

namespace {

using enum ItemSpriteType;

constexpr float kMoveSeconds = 1;
constexpr std::array kCarriedLayers{GoldFloor, DyeFloor,  WormHole, HoneyPuddle, Moss,    Ice,
                                    Item,      Dandelion, DigBlock, Lock,        Furball, Chest};

Vec2 strideTowards(TileSide side) {
    const IntCoord step = stepAcross(side);
    // Rows count downwards and y grows upwards, hence the minus sign: a step of one row down
    // becomes one cell size in negative y.
    return Vec2{step.col, -step.row} * static_cast<float>(kCellSize);
}

std::vector<Node*> nodesOf(const ItemView::Cargo& cargo) {
    std::vector<Node*> nodes;
    for (const auto& [layer, carried] : cargo) {
        // Hosted and empty entries stay in the cargo but are not moved on their own.
        if (carried.node && !carried.isHosted) nodes.push_back(carried.node);
    }
    return nodes;
}

void slide(Node& node, Vec2 from, Vec2 to) {
    // A move that is still running would compete for the position. The new one takes over the tag,
    // so handOver() can stop it in the same way.
    node.stopActionByTag(ItemView::kNudgeTag);
    node.setPosition(from);
    Action* move = act::moveTo(kMoveSeconds, to);
    move->setTag(ItemView::kNudgeTag);
    node.runAction(move);
}

ClipWindow* openWindow(const ItemView& view) {
    auto* window = make<ClipWindow>(view.area());
    view.parent().addChild(window, zOrderOf(TransportClip));
    return window;
}

/// Copies of the load leave the board.
void transToOut(const ItemView& source, const std::vector<Node*>& load, Vec2 stride) {
    ClipWindow* window = openWindow(source);
    for (Node* node : load) {
        auto* sprite = dynamic_cast<TileSprite*>(node);
        // Only visible tile sprites get a copy; other nodes just turn up on the far side.
        if (!sprite || !sprite->isVisible()) continue;
        TileSprite* copy = sprite->clone();
        window->content().addChild(copy);
        slide(*copy, source.centre(), source.centre() + stride);
    }
    // The window takes its copies with it after the slide, so nobody has to keep track of it.
    window->runAction(act::sequence({act::delay(kMoveSeconds), act::removeSelf()}));
}

/// The load itself comes back. Returns the window that it is in.
ClipWindow* transToIn(const ItemView& target, const std::vector<Node*>& load, Vec2 stride) {
    ClipWindow* window = openWindow(target);
    for (Node* node : load) {
        node->removeFromParentKeepingActions();
        window->content().addChild(node);
        slide(*node, target.centre() - stride, target.centre());
    }
    return window;
}

void runBelt(const ItemView& view) {
    if (TileSprite* belt = view.getTileSprite(Conveyor)) belt->show();
    for (ItemSpriteType end : {ConveyorPortalEntrance, ConveyorPortalExit}) {
        if (TileSprite* portal = view.getTileSprite(end)) portal->active();
    }
}

}  // namespace

void ConveyorMove::play(BoardCells& cells, GameBoardActionDataSet& record) {
    const GameBoardLogic& board = cells.logic();
    const RecordReply reply(record, phase::kMoveOver);
    // The source's belt is read from the record's own copy of the cell, the exit's belt further
    // down from the board.
    const auto belt = tiles::kBeltTrack.shapeOf(record.cellCopy->conveyorFloor);
    ItemView& source = cells.at(record.firstPos);
    runBelt(source);
    // The belt has been set running by now, even if no load can be moved.
    if (!belt || !board.isUsed(record.secondPos)) return;

    const ItemView& target = cells.at(record.secondPos);
    ItemView::Shipment shipment{.cargo = source.take(kCarriedLayers)};
    const std::vector<Node*> load = nodesOf(shipment.cargo);
    if (record.cellCopy->conveyorPortalEnter == TileConst::None) {
        for (Node* node : load) slide(*node, source.centre(), target.centre());
    } else {
        const auto exitBelt = tiles::kBeltTrack.shapeOf(board.cellAt(target.cell()).conveyorFloor);
        transToOut(source, load, strideTowards(belt->leaving));
        // If the exit has no belt shape the stride is zero, so the load appears at the target's
        // centre and stays there.
        shipment.window = transToIn(target, load, exitBelt ? strideTowards(exitBelt->entering) : Vec2{0, 0});
    }
    // The load waits with the source, because the target may still have to give up its own.
    source.ship(std::move(shipment));
    cells.boardNode().runAction(act::after(kMoveSeconds, reply));
}

void ConveyorMove::handOver(BoardCells& cells, GameBoardActionDataSet& record) {
    // Set before the shipment is looked for, so the record ends even when nothing was carried.
    record.phase = phase::kOver;
    std::optional<ItemView::Shipment> shipment = cells.at(record.firstPos).takeShipment();
    if (!shipment) return;
    ItemView& target = cells.at(record.secondPos);
    for (Node* node : nodesOf(shipment->cargo)) {
        // A slide with a little time left would pull the node off the centre again.
        node->stopActionByTag(ItemView::kNudgeTag);
        node->setPosition(target.centre());
    }
    target.put(std::move(shipment->cargo));
    // The nodes were put inside this window, so it goes only after the target has been given the
    // cargo.
    if (shipment->window) shipment->window->removeFromParent();
}
