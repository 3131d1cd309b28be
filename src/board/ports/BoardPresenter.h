#pragma once

#include <functional>

#include "board/model/Grid.h"

class GameBoardActionDataSet;
struct GameBoardData;
struct GameItemData;

/// The board view, as the rules see it.
///
/// Most of what the view shows reaches it as action records. Each list's stepper hands every record to its `play...`
/// function once a frame, right after the record's logic step and only if that step left it on the list. The
/// presenter starts new records, and answers those that wait for it by writing their phase (through an
/// `ActionHandle` when it does so later). The general list has no such function: the presenter walks it itself, after
/// `GameBoardLogic::updateGame`.
///
/// No rule lives in a presenter. Whatever the start or end of an animation changes on the board is a function of the
/// board that the presenter calls: see `PlaybackLogic`. `PlainPresenter` is the model to follow.
///
/// The defaults show nothing and start nothing: they serve a board that has no view yet.
class BoardPresenter {
public:
    using Done = std::function<void()>;

    virtual ~BoardPresenter() = default;

    virtual void playSwapAction(GameBoardActionDataSet&) {}
    virtual void playPropAction(GameBoardActionDataSet&) {}
    virtual void playPlanAction(GameBoardActionDataSet&) {}
    virtual void playDestroyAction(GameBoardActionDataSet&) {}
    /// Unlike the others, called before the record's logic step.
    virtual void playFallingAction(GameBoardActionDataSet&) {}

    /// A swap stood: the two cells take over each other's sprites, which have slid across already.
    virtual void runSwapItemActionComplete(IntCoord, IntCoord) {}
    /// A hop has been decided: moves the furball's sprite from the record's first cell into its `viewNode`.
    virtual void handOverFurball(GameBoardActionDataSet&) {}

    // An item is drawn clipped while it comes out of a producer or a portal, and while it sinks into a portal.
    /// The item is all the way out.
    virtual void takeClippingNodeToSprite(IntCoord) {}
    /// It was destroyed on its way out.
    virtual void cleanClippingSpriteOfItem(IntCoord) {}
    /// Nothing sinks into this entrance any more.
    virtual void cleanEnterClippingSpriteOfItem(IntCoord) {}

    /// The pieces' greeting at the start of a level.
    virtual void animalStartTimeScale() {}
    /// The bounce of an item that has landed.
    virtual void playElasticEffect(IntCoord) {}
    virtual void clearSeaAnimal(IntCoord) {}
    /// A match has turned the item into a special: shows it at once.
    virtual void updateByNewItemData(IntCoord) {}
    /// Takes away the picture of the flower whose root is at this cell.
    virtual void removeRafflesia(IntCoord) {}

    /// One cell of the hint. The last cell is the piece to move, and `direction` is the way it should lean.
    virtual void showAdviseEffect(IntCoord /*cell*/, IntCoord /*direction*/, bool /*isLast*/) {}
    /// Stops the hint on a cell and puts its item back in its place.
    virtual void stopAdviseEffect(IntCoord) {}

    // The ground of a dig level. The grids hold the board's rows and then those below; they last for the call only.
    virtual void initDigScrollView(const Grid<GameItemData>&, const Grid<GameBoardData>&) {}
    /// Pans from the lowest rows up to the board.
    virtual void startScrollInitDigView(Done done) { done(); }
    /// Brings the rows below the board up into it.
    virtual void scrollMoreDigView(const Grid<GameItemData>&, const Grid<GameBoardData>&, Done done) { done(); }
    virtual void removeDigScrollView() {}
    virtual void hideItemViewLayer() {}
    virtual void showItemViewLayer() {}
    /// Rebuilds every cell's picture from the board.
    virtual void reInitByGameBoardLogic() {}
};
