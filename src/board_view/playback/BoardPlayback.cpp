/*
 * Turns the board's requests into changes on the cells' sprites. Once a frame update() brings the
 * cells in line with the logic and then runs the general list, while swap, prop, plan, destroy and
 * falling records come in one by one through the play calls. Swap, prop and destroy records are
 * played while they are new and ignored after that; plan records are passed on at every call. The
 * dig scroll is the one view that this class holds itself, and it is shown, scrolled and removed
 * through a shared pointer.
 */
#include "board_view/playback/BoardPlayback.h"

#include "board/GameBoardLogic.h"
#include "board_view/BoardCells.h"
#include "board_view/GameBoardView.h"
#include "board_view/effects/CellEffects.h"
#include "board_view/effects/DigScroll.h"
#include "board_view/frame/BoardFrame.h"
#include "board_view/playback/BoardViewAction.h"
#include "board_view/playback/BoardViewPass.h"
#include "board_view/playback/DestroyViewAction.h"
#include "board_view/playback/MoveViewAction.h"
#include "board_view/playback/PlanViewAction.h"
#include "engine/actions/Actions.h"
#include "tiles/TileSprite.h"
#include "tiles/ZOrder.h"

BoardPlayback::BoardPlayback(GameBoardView& view) : view_(view), cells_(view.cells()) {}

void BoardPlayback::update() {
    // Once this is cleared, the next falling record starts a pass again. Without it, just the very
    // first fall would be handed over.
    fallsAreHandedOver_ = false;
    cells_.updateItemViewByLogic();
    view_.logic().gameActionList.forEach(
        [this](GameBoardActionDataSet& record) { BoardViewAction::runGameItemAction(view_, record); });
}

void BoardPlayback::playSwapAction(GameBoardActionDataSet& record) {
    if (record.isNew()) MoveViewAction::runSwapActionView(view_, record);
}

void BoardPlayback::playPropAction(GameBoardActionDataSet& record) {
    if (record.isNew()) MoveViewAction::runPropsActionView(view_, record);
}

void BoardPlayback::playPlanAction(GameBoardActionDataSet& record) {
    PlanViewAction::runViewAction(cells_, record);
}

void BoardPlayback::playDestroyAction(GameBoardActionDataSet& record) {
    if (record.isNew()) DestroyViewAction::runViewAction(view_, record);
}

void BoardPlayback::playFallingAction(GameBoardActionDataSet&) {
    // One pass covers the whole falling list: with three falling records the first call moves all
    // the items, and the other two find the flag set. A second pass over the same records would
    // take sprites out of cells that they have just entered.
    if (!std::exchange(fallsAreHandedOver_, true)) BoardViewPass::runGameItemActionPass(cells_);
}

void BoardPlayback::runSwapItemActionComplete(IntCoord first, IntCoord second) {
    cells_.at(first).exchangeItems(cells_.at(second));
}

void BoardPlayback::handOverFurball(GameBoardActionDataSet& record) {
    constexpr std::array kFurball{ItemSpriteType::Furball};
    // The sprite is looked up before take(), while the first cell still has it. The record's
    // reference is what BoardViewAction later uses to find the furball that hops.
    record.viewNode = engine::RefPtr(cells_.getTileSprite(record.firstPos, ItemSpriteType::Furball));
    cells_.at(record.secondPos).put(cells_.at(record.firstPos).take(kFurball));
}

void BoardPlayback::takeClippingNodeToSprite(IntCoord cell) {
    cells_.at(cell).takeClippingNodeToSprite();
}

void BoardPlayback::cleanClippingSpriteOfItem(IntCoord cell) {
    // Whatever stopped the item has a record of its own, which breaks the sprite.
    cells_.at(cell).takeClippingNodeToSprite();
}

void BoardPlayback::cleanEnterClippingSpriteOfItem(IntCoord cell) {
    cells_.at(cell).cleanEnterClippingSpriteOfItem();
}

void BoardPlayback::animalStartTimeScale() {
    using enum GameItemType;
    for (ItemView& view : cells_) {
        // The type is read from the logic and not from the sprite, so a cell takes part according
        // to what the board holds there now.
        const GameItemType type = view_.logic().itemAt(view.cell()).itemType;
        if (isOneOf(type, Piece, Crystal, Butterfly, Life)) CellEffects::playAnimalScaleEffect(view);
    }
}

void BoardPlayback::playElasticEffect(IntCoord cell) {
    CellEffects::playElasticEffect(cells_.at(cell));
}

void BoardPlayback::clearSeaAnimal(IntCoord cell) {
    cells_.at(cell).removeItemSprite(ItemSpriteType::SeaAnimal);
}

void BoardPlayback::updateByNewItemData(IntCoord cell) {
    // Even a special of the same kind and colour is a new one: the old one has just gone off.
    cells_.at(cell).removeItemSprite(ItemSpriteType::Item);
    cells_.update(cell);
}

void BoardPlayback::removeRafflesia(IntCoord cell) {
    cells_.at(cell).removeItemSprite(ItemSpriteType::Rafflesia);
}

void BoardPlayback::showAdviseEffect(IntCoord cell, IntCoord direction, bool isLast) {
    CellEffects::showAdviseEffect(cells_.at(cell), direction, isLast);
}

void BoardPlayback::stopAdviseEffect(IntCoord cell) {
    CellEffects::stopAdviseEffect(cells_.at(cell));
}

void BoardPlayback::initDigScrollView(const Grid<GameItemData>& items, const Grid<GameBoardData>& cells) {
    showDigScroll(
        engine::make<DigScroll>(view_.frame().usedBox().area(), items, cells, DigScroll::Showing::LowestRows));
}

void BoardPlayback::startScrollInitDigView(Done done) {
    constexpr float kFadeSeconds = 0.2f;
    // With no scroll view there is nothing to wait for, so the caller goes on at once.
    if (!digScroll_) return done();
    // The game screen keeps the board unseen until the goal has been shown, which comes after this.
    view_.runAction(engine::act::fadeIn(kFadeSeconds));
    digScroll_->scrollTo(DigScroll::Showing::Board, std::move(done));
}

// The reverse of the opening scroll: this one starts at the board and ends at the lowest rows. The
// pointer needs no check, as showDigScroll() has just set it.
void BoardPlayback::scrollMoreDigView(const Grid<GameItemData>& items, const Grid<GameBoardData>& cells, Done done) {
    showDigScroll(engine::make<DigScroll>(view_.frame().usedBox().area(), items, cells, DigScroll::Showing::Board));
    digScroll_->scrollTo(DigScroll::Showing::LowestRows, std::move(done));
}

// An earlier scroll view is removed first, so the board view has at most one.
void BoardPlayback::showDigScroll(DigScroll* scroll) {
    removeDigScrollView();
    digScroll_ = scroll;
    view_.addChild(scroll, z_order::kFloor + 1);
}

void BoardPlayback::removeDigScrollView() {
    // The sprite tree lets go first, while the pointer still keeps the view alive. A second call
    // finds the pointer empty and does nothing.
    if (digScroll_) digScroll_->removeFromParent();
    digScroll_.reset();
}

void BoardPlayback::hideItemViewLayer() {
    for (ItemView& view : cells_) view.setVisible(false);
}

void BoardPlayback::showItemViewLayer() {
    for (ItemView& view : cells_) view.setVisible(true);
}

void BoardPlayback::reInitByGameBoardLogic() {
    cells_.reInitByGameBoardLogic();
}
