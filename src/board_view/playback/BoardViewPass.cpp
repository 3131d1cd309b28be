/*
 * Hands over the sprites of falling items in two rounds: all the records in phase kPass first take
 * their cargo out, and then the cargoes are put in. With items falling from row 2 to 3 and from 3
 * to 4, a single round could clear the second sprite before it had left.
 */
#include "board_view/playback/BoardViewPass.h"

#include "board/GameBoardLogic.h"
#include "board_view/BoardCells.h"

namespace {

using Type = GameItemActionType;

struct Pass {
    const GameBoardActionDataSet* record;
    ItemView::Cargo cargo;
};

ItemView::Cargo leave(BoardCells& cells, const GameBoardActionDataSet& record) {
    if (record.is(Type::FallFromProducer)) return {};
    ItemView& source = cells.at(record.firstPos);
    if (record.is(Type::FallThroughPortal)) source.fallingDataOutOfClipping();
    return source.take(ItemView::kItemLayers);
}

void enter(BoardCells& cells, Pass& pass) {
    const bool isNew = pass.record->is(Type::FallFromProducer);
    // An item from a producer has no source, so its first cell is the one that it enters.
    const IntCoord cell = isNew ? pass.record->firstPos : pass.record->secondPos;
    ItemView& target = cells.at(cell);

    for (ItemSpriteType layer : ItemView::kItemLayers) target.removeItemSprite(layer);
    target.put(std::move(pass.cargo));
    if (isNew) cells.update(cell, ItemView::Entrance::Quiet);
    if (isNew || pass.record->is(Type::FallThroughPortal)) target.fallingDataIntoClipping(cells.logic().cellAt(cell));
}

}  // namespace

void BoardViewPass::runGameItemActionPass(BoardCells& cells) {
    std::vector<Pass> passes;
    cells.logic().fallingActionList.forEach([&](const GameBoardActionDataSet& record) {
        if (record.phase == phase::kPass) passes.push_back({&record, leave(cells, record)});
    });
    for (Pass& pass : passes) enter(cells, pass);
}
