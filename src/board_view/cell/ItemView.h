#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "board_view/cell/TileLook.h"
#include "engine/scene/Node.h"

class ClipWindow;
class TileSprite;
class TileStage;

/// The picture of one cell: a node for each of its layers. It is no node itself. Its nodes are children of the board's,
/// so that the layers of all cells interleave.
///
/// The board runs ahead of its animations at some times and behind them at others, so a cell does not simply mirror its
/// records. Each layer remembers the look that it was last given, and `update` rebuilds it only when the records ask
/// for something else. In between, the playback moves layers from cell to cell and lets their sprites break.
class ItemView {
public:
    /// Marks the small moves about a resting place, which must end when the sprite is put somewhere else.
    static constexpr int kNudgeTag = 10001;

    /// What belongs to the item and goes where it goes, in the order of building.
    static constexpr std::array kItemLayers{ItemSpriteType::Item,      ItemSpriteType::DigBlock,
                                            ItemSpriteType::Dandelion, ItemSpriteType::Furball,
                                            ItemSpriteType::Lock,      ItemSpriteType::Chest};

    struct Layer {
        engine::RefPtr<engine::Node> node;
        TileLook look;
        engine::Vec2 restScale{1, 1};
        bool isHosted = false;  ///< The item sits in the slot of a dandelion or a chest.
    };
    /// Layers on their way to another cell. Their nodes stay on the board meanwhile.
    using Cargo = std::map<ItemSpriteType, Layer>;

    /// Empty until `update`. Without a stage the sprites don't look at their neighbours.
    ItemView(IntCoord cell, engine::Node& parent, TileStage* stage);
    ~ItemView();
    ItemView(const ItemView&) = delete;
    ItemView& operator=(const ItemView&) = delete;

    IntCoord cell() const { return cell_; }
    engine::Vec2 centre() const;
    engine::Rect area() const;
    engine::Node& parent() const { return parent_; }

    // Keeping up with the board.

    enum class Entrance { Quiet, Animated };
    /// Replaces the layers that have become something else, and moves the item to its offset.
    void update(const GameBoardData& cell, const GameItemData& item, Entrance entrance = Entrance::Animated);
    /// For a board at rest: also replaces what has ended up at the wrong level. False while a sprite is still playing.
    bool settle(const GameBoardData& cell, const GameItemData& item);
    /// Lets the sprites look at their neighbours, once the whole board is there.
    void initWithLogic();
    /// Puts the item at an offset from the centre, or back at the one it has.
    void placeItem(engine::Vec2 offset);
    void placeItem() { placeItem(offset_); }
    void followItem(const GameItemData& item);

    // Layers. All of this may be asked of an empty one.

    /// Null also for an item that sits in a dandelion or a chest.
    engine::Node* getItemSprite(ItemSpriteType layer) const;
    TileSprite* getTileSprite(ItemSpriteType layer) const;
    engine::Node* getGameItemSprite() const { return getItemSprite(ItemSpriteType::Item); }
    const Cargo& layers() const { return layers_; }
    /// Where a layer's node is drawn when nothing has lifted it.
    static int restingZOrder(ItemSpriteType layer, const engine::Node& node);

    /// Replaces the layer's node.
    void build(ItemSpriteType layer, const TileLook& look);
    void removeItemSprite(ItemSpriteType layer);
    /// Leaves the node to play its end and remove itself. The layer is not built again for what the board still holds.
    engine::Node* release(ItemSpriteType layer);
    Cargo take(std::span<const ItemSpriteType> layers);
    /// The layers of the cargo replace the cell's own. Their nodes have reached the centre, or are on their way to it.
    void put(Cargo cargo);
    void exchangeItems(ItemView& other);

    /// A belt's load, from the start of its move until it is handed to the next cell.
    struct Shipment {
        Cargo cargo;
        engine::RefPtr<ClipWindow> window;  ///< Where the load comes back on, at the far end of a belt with portals.
    };
    /// The cell keeps what a belt carries away from it, so that the board can see the move end before the load
    /// changes cells.
    void ship(Shipment shipment);
    /// Nothing if no belt has moved from this cell since the last time.
    std::optional<Shipment> takeShipment();

    // An item is clipped while it comes out of a producer or a portal, and while it sinks into a portal.

    /// The item's sprites are about to slide in from above.
    void fallingDataIntoClipping(const GameBoardData& cell);
    void takeClippingNodeToSprite();
    /// Copies of the item's sprites are about to sink out of the cell.
    void fallingDataOutOfClipping();
    void cleanEnterClippingSpriteOfItem();

    /// Hides what lies on a flip floor.
    void flipItems(bool hidden);
    void setVisible(bool visible);

private:
    /// Returns the sprite that it has built, if it had to.
    TileSprite* updateLayer(ItemSpriteType layer, const TileLook& wanted);
    void enter(TileSprite& sprite, bool inMidFall);
    void attach(ItemSpriteType layer, engine::Node& node);
    void seatItem();
    void unseatItem();
    void refreshVisibility();
    ClipWindow* openWindow(float height, ItemSpriteType depth);
    void playPortalEffect(int tag, const char* pass, const char* idle) const;

    IntCoord cell_;
    engine::Node& parent_;
    TileStage* stage_;
    Cargo layers_;
    engine::Vec2 offset_{0, 0};
    engine::RefPtr<ClipWindow> exitClip_;
    engine::RefPtr<ClipWindow> entranceClip_;
    engine::RefPtr<engine::Node> sinking_;
    std::optional<Shipment> shipment_;
    bool isBuilt_ = false;
    bool isFlipped_ = false;
    bool isVisible_ = true;
};
