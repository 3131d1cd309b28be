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
    return Vec2{step.col, -step.row} * static_cast<float>(kCellSize);
}

std::vector<Node*> nodesOf(const ItemView::Cargo& cargo) {
    std::vector<Node*> nodes;
    for (const auto& [layer, carried] : cargo) {
        if (carried.node && !carried.isHosted) nodes.push_back(carried.node);
    }
    return nodes;
}

void slide(Node& node, Vec2 from, Vec2 to) {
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
        if (!sprite || !sprite->isVisible()) continue;
        TileSprite* copy = sprite->clone();
        window->content().addChild(copy);
        slide(*copy, source.centre(), source.centre() + stride);
    }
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
    const RecordReply reply(record);
    const auto belt = tiles::kBeltTrack.shapeOf(record.cellCopy->conveyorFloor);
    ItemView& source = cells.at(record.firstPos);
    runBelt(source);
    if (!belt || !board.isUsed(record.secondPos)) return;

    ItemView& target = cells.at(record.secondPos);
    ItemView::Cargo cargo = source.take(kCarriedLayers);
    const std::vector<Node*> load = nodesOf(cargo);
    RefPtr<ClipWindow> window;
    if (record.cellCopy->conveyorPortalEnter == TileConst::None) {
        for (Node* node : load) slide(*node, source.centre(), target.centre());
    } else {
        const auto exitBelt = tiles::kBeltTrack.shapeOf(board.cellAt(target.cell()).conveyorFloor);
        transToOut(source, load, strideTowards(belt->leaving));
        window = transToIn(target, load, exitBelt ? strideTowards(exitBelt->entering) : Vec2{0, 0});
    }

    cells.boardNode().runAction(act::after(kMoveSeconds, [&target, cargo, window, reply] {
        for (Node* node : nodesOf(cargo)) {
            node->stopActionByTag(ItemView::kNudgeTag);
            node->setPosition(target.centre());
        }
        target.put(cargo);
        if (window) window->removeFromParent();
        reply();
    }));
}
