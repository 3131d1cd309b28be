#pragma once

#include "board/ports/BoardPresenter.h"
#include "engine/base/Ref.h"

class BoardCells;
class DigScroll;
class GameBoardView;

/// The board view's face to the board. It passes each list's records to the class that plays them, and each of the
/// board's other requests to a cell.
class BoardPlayback : public BoardPresenter {
public:
    explicit BoardPlayback(GameBoardView& view);

    /// Once a frame, after the board's own step.
    void update();

    void playSwapAction(GameBoardActionDataSet& record) override;
    void playPropAction(GameBoardActionDataSet& record) override;
    void playPlanAction(GameBoardActionDataSet& record) override;
    void playDestroyAction(GameBoardActionDataSet& record) override;
    void playFallingAction(GameBoardActionDataSet& record) override;

    void runSwapItemActionComplete(IntCoord first, IntCoord second) override;
    void handOverFurball(GameBoardActionDataSet& record) override;
    void takeClippingNodeToSprite(IntCoord cell) override;
    void cleanClippingSpriteOfItem(IntCoord cell) override;
    void cleanEnterClippingSpriteOfItem(IntCoord cell) override;

    void animalStartTimeScale() override;
    void playElasticEffect(IntCoord cell) override;
    void clearSeaAnimal(IntCoord cell) override;
    void updateByNewItemData(IntCoord cell) override;
    void removeRafflesia(IntCoord cell) override;
    void showAdviseEffect(IntCoord cell, IntCoord direction, bool isLast) override;
    void stopAdviseEffect(IntCoord cell) override;

    void initDigScrollView(const Grid<GameItemData>& items, const Grid<GameBoardData>& cells) override;
    void startScrollInitDigView(Done done) override;
    void scrollMoreDigView(const Grid<GameItemData>& items, const Grid<GameBoardData>& cells, Done done) override;
    void removeDigScrollView() override;
    void hideItemViewLayer() override;
    void showItemViewLayer() override;
    void reInitByGameBoardLogic() override;

private:
    void showDigScroll(DigScroll* scroll);

    GameBoardView& view_;
    BoardCells& cells_;
    engine::RefPtr<DigScroll> digScroll_;
    bool fallsAreHandedOver_ = false;  ///< In this frame.
};
