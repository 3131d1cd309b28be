/*
 * Keeps the sprites of one cell, a layer at a time, together with the look that each was built
 * for. `update` rebuilds a layer only when the board wants something that neither the record nor
 * the sprite shows, so running animations survive; `settle` later corrects whatever still differs.
 * The item layers can move as a group to another cell, and they follow the board's offset as the
 * item falls. On the way into or out of a cell they, or copies of them, sit in a clipping window.
 * A piece may also sit inside a dandelion or chest sprite, and then its host places it.
 */
#include "board_view/cell/ItemView.h"

#include <algorithm>

#include "board/model/GameBoardData.h"
#include "board/model/GameItemData.h"
#include "board_view/cell/ClipWindow.h"
#include "board_view/cell/LayerNodes.h"
#include "component/animation/Spine.h"
#include "engine/base/Log.h"
#include "tiles/TileSprite.h"
#include "tiles/TileStage.h"
#include "tiles/ZOrder.h"
#include "tiles/mechanisms/LinkedItemAnimation.h"

using engine::Node;
using engine::Vec2;

namespace {

using enum ItemSpriteType;

// clang-format off
constexpr std::array kAllLayers{
    GoldFloor, SeaAnimal, Conveyor, CollectFloor, DyeFloor, ExploreRoad, FlipFloor, WormHole, HoneyPuddle, Moss, Ice,
    Item, Dandelion, DigBlock, FenceTop, FenceBottom, FenceLeft, FenceRight, Lock, Furball, Chest,
    Portal, ConveyorPortalEntrance, ConveyorPortalExit, Rafflesia};
// clang-format on

/// A new item shows only from this far below the top of its producer.
constexpr float kProducerLip = 6;
constexpr float kHalfCell = kCellSize / 2.f;

bool belongsToItem(ItemSpriteType layer) {
    return std::ranges::find(ItemView::kItemLayers, layer) != ItemView::kItemLayers.end();
}

// Relies on the order of the enum: everything above the flip floor turns with it, except the four
// fences, which must stay one unbroken run from top to right.
bool liesOnFlipFloor(ItemSpriteType layer) {
    return layer > FlipFloor && (layer < FenceTop || layer > FenceRight);
}

bool hasShowAnimation(TileConst kind) {
    return isOneOf(kind, TileConst::Piece, TileConst::RowBlaster, TileConst::ColumnBlaster, TileConst::Wrap,
                   TileConst::ColourBomb, TileConst::Lock, TileConst::GoldFloor, TileConst::HoneyPuddle);
}

bool isFallingPiece(const GameItemData& item) {
    return item.is(GameItemType::Piece) && item.fallingTargetPos != kNoCell;
}

// A null node, or one that is not a `TileSprite`, counts as idle and never holds up settling.
bool isPlaying(const Node* node) {
    const auto* sprite = dynamic_cast<const TileSprite*>(node);
    return sprite && !sprite->isIdle();
}

}  // namespace

ItemView::ItemView(IntCoord cell, Node& parent, TileStage* stage) : cell_(cell), parent_(parent), stage_(stage) {}

ItemView::~ItemView() = default;

Vec2 ItemView::centre() const {
    return TileStage::getGameItemPosInView(cell_);
}

engine::Rect ItemView::area() const {
    return engine::Rect::at(centre() - Vec2{kHalfCell, kHalfCell}, {kCellSize, kCellSize});
}

void ItemView::update(const GameBoardData& cell, const GameItemData& item, Entrance entrance) {
    // The flip state is read from the board on the first update only. After that `flipItems` sets
    // it, so the sprites vanish or return when the animation says so, not when the data changes.
    if (!std::exchange(isBuilt_, true)) isFlipped_ = item.isUnderFlipFloor;
    // With the layer gone, `updateLayer` has nothing to compare with and builds the item anew,
    // even if its look is the same.
    if (item.forceUpdate) removeItemSprite(Item);
    for (ItemSpriteType layer : kAllLayers) {
        // The board holds a dandelion's seed from the moment that it takes off.
        if (item.dandelionMark != 0 && belongsToItem(layer)) continue;
        TileSprite* built = updateLayer(layer, TileLook::of(layer, cell, item));
        if (built && entrance == Entrance::Animated) enter(*built, layer == Item && isFallingPiece(item));
    }
    followItem(item);
}

// Returns the sprite only if it was built just now, so that `update` does not replay the entrance
// of one that was kept. An empty look falls through to `build`, which clears the layer.
TileSprite* ItemView::updateLayer(ItemSpriteType layer, const TileLook& wanted) {
    if (wanted.isInTransition()) return nullptr;
    if (const auto found = layers_.find(layer); found != layers_.end() && !wanted.empty()) {
        Layer& held = found->second;
        if (held.look.isSameThing(wanted)) return nullptr;
        // The sprite may have reached the wanted look by its own animation while the record still
        // holds the old one. Then the record alone is brought up to date.
        if (held.node && lookShownBy(*held.node, held.look).isSameThing(wanted)) {
            held.look = wanted;
            return nullptr;
        }
    }
    build(layer, wanted);
    return getTileSprite(layer);
}

void ItemView::enter(TileSprite& sprite, bool inMidFall) {
    if (stage_) sprite.initWithLogic(cell_, *stage_);
    if (hasShowAnimation(sprite.getKind())) sprite.show();
    if (inMidFall) sprite.setLocalZOrder(z_order::kBornFalling);
}

bool ItemView::settle(const GameBoardData& cell, const GameItemData& item) {
    // Nothing is corrected while any layer plays, since a rebuild would cut its animation short.
    // The caller tries again on a later frame.
    if (std::ranges::any_of(layers_, [](const auto& held) { return isPlaying(held.second.node); })) return false;
    // The piece has landed, so `attach` gives it back its resting depth.
    if (Node* piece = getGameItemSprite(); piece && piece->getLocalZOrder() == z_order::kBornFalling)
        attach(Item, *piece);
    for (ItemSpriteType layer : kAllLayers) {
        const TileLook wanted = TileLook::of(layer, cell, item);
        const auto found = layers_.find(layer);
        const bool hasNode = found != layers_.end() && found->second.node;
        const TileLook shown = hasNode ? lookShownBy(*found->second.node, found->second.look) : TileLook{};
        // This test is exact, whereas `updateLayer` accepts the same thing in another state.
        // Differences tolerated during play are therefore put right here.
        if (shown == wanted) continue;
        // A blow may take several levels at once, of which a sprite plays one. Anything else is a fault of the
        // playback.
        engine::log(shown.isSameThing(wanted) ? engine::LogLevel::Debug : engine::LogLevel::Warning,
                    fmt::format("cell {},{} showed kind {} in place of {} on layer {}", cell_.row, cell_.col,
                                static_cast<int>(shown.kind), static_cast<int>(wanted.kind), zOrderOf(layer)));
        build(layer, wanted);
        if (TileSprite* sprite = getTileSprite(layer); sprite && stage_) sprite->initWithLogic(cell_, *stage_);
    }
    return true;
}

void ItemView::initWithLogic() {
    for (ItemSpriteType layer : kAllLayers) {
        if (TileSprite* sprite = getTileSprite(layer); sprite && stage_) sprite->initWithLogic(cell_, *stage_);
    }
}

void ItemView::followItem(const GameItemData& item) {
    // An item that has not moved is left alone: it may be in the middle of a swap or a bounce.
    if (const Vec2 offset{item.offsetX, item.offsetY}; offset != offset_) placeItem(offset);
    // The copy that leaves through the bottom has its own offset, because the item layers already
    // follow the other one.
    if (sinking_) sinking_->setPositionY(item.exitOffset);
}

void ItemView::placeItem(Vec2 offset) {
    offset_ = offset;
    for (ItemSpriteType layer : kItemLayers) {
        if (Node* node = getItemSprite(layer)) {
            // A nudge still running would overwrite the new position on its next step.
            node->stopActionByTag(kNudgeTag);
            node->setPosition(centre() + offset_);
        }
    }
}

// A hosted item is left out, because its position is relative to the host and board coordinates
// would throw it off.
Node* ItemView::getItemSprite(ItemSpriteType layer) const {
    const auto found = layers_.find(layer);
    return found != layers_.end() && !found->second.isHosted ? found->second.node.get() : nullptr;
}

TileSprite* ItemView::getTileSprite(ItemSpriteType layer) const {
    return dynamic_cast<TileSprite*>(getItemSprite(layer));
}

int ItemView::restingZOrder(ItemSpriteType layer, const Node& node) {
    const auto* sprite = dynamic_cast<const TileSprite*>(&node);
    return zOrderOf(layer) + (sprite ? sprite->getLocalZOrderOffset() : 0);
}

void ItemView::build(ItemSpriteType layer, const TileLook& look) {
    removeItemSprite(layer);
    if (look.empty()) return;
    // The layer is recorded even if no node could be made, so that the same look is not tried
    // again at each update.
    Layer& built = layers_[layer] = {.node = createLayerNode(layer, look), .look = look};
    if (!built.node) return;

    // A flower is drawn from the corner that its four cells share.
    const Vec2 offset = layer == ItemSpriteType::Rafflesia ? Vec2{kHalfCell, -kHalfCell}
                        : belongsToItem(layer)             ? offset_
                                                           : Vec2{0, 0};
    built.node->setPosition(centre() + offset);
    built.node->setCascadeOpacityEnabled(true);
    // Taken before anything animates the node, so that it is the scale to return to.
    built.restScale = built.node->getScaleXY();
    attach(layer, *built.node);
    // Run after each build, since either the item or its host may be the one that has just
    // arrived.
    seatItem();
    refreshVisibility();
}

void ItemView::attach(ItemSpriteType layer, Node& node) {
    Node& home = exitClip_ && belongsToItem(layer) ? exitClip_->content() : parent_;
    const int z = restingZOrder(layer, node);
    if (node.getParent() == &home) {
        // A node that already has the right parent is only reordered; taking it out and adding it
        // again would be needless. Otherwise its actions are kept, so that a fall goes on across
        // the change of parent.
        if (node.getLocalZOrder() != z) node.setLocalZOrder(z);
    } else {
        node.removeFromParentKeepingActions();
        home.addChild(&node, z);
    }
}

void ItemView::seatItem() {
    Node* item = getGameItemSprite();
    // With both present, the dandelion is the host.
    TileSprite* host =
        getTileSprite(ItemSpriteType::Dandelion) ? getTileSprite(ItemSpriteType::Dandelion) : getTileSprite(Chest);
    if (!item || !host || !host->addSlotChild(item)) return;
    // From here on the position counts from the host's slot, so the cell's centre and offset no
    // longer apply.
    item->setPosition({0, 0});
    layers_[Item].isHosted = true;
}

void ItemView::unseatItem() {
    const auto found = layers_.find(Item);
    // Clears the mark and tests it in one go: an item that is not hosted is left where it is.
    if (found == layers_.end() || !std::exchange(found->second.isHosted, false)) return;
    attach(Item, *found->second.node);
    found->second.node->setPosition(centre() + offset_);
}

void ItemView::removeItemSprite(ItemSpriteType layer) {
    const auto found = layers_.find(layer);
    if (found == layers_.end()) return;
    const bool isHost = isOneOf(layer, ItemSpriteType::Dandelion, Chest);
    // The item must leave before the host is removed, or it would go with it.
    if (isHost) unseatItem();
    if (found->second.node) found->second.node->removeFromParent();
    layers_.erase(found);
    // The other kind of host may still be there to take the item in.
    if (isHost) seatItem();
}

Node* ItemView::release(ItemSpriteType layer) {
    Node* node = getItemSprite(layer);
    // Only the node is let go. The record keeps its look, so the next update with the same look
    // does not build a second sprite while the caller animates the released one.
    if (node) layers_[layer].node.reset();
    return node;
}

ItemView::Cargo ItemView::take(std::span<const ItemSpriteType> layers) {
    Cargo cargo;
    // An absent layer yields an empty handle, and inserting that does nothing, so the cargo holds
    // just what was there. The nodes stay in the scene.
    for (ItemSpriteType layer : layers) cargo.insert(layers_.extract(layer));
    return cargo;
}

void ItemView::put(Cargo cargo) {
    // Old sprites go first, in a pass of their own, so that removing a host cannot disturb an item
    // that has just been put in.
    for (const auto& [layer, brought] : cargo) removeItemSprite(layer);
    for (auto& [layer, brought] : cargo) {
        if (brought.node && !brought.isHosted) attach(layer, *brought.node);
        layers_[layer] = std::move(brought);
    }
    // The sprites may still stand over the cell they came from. A zero offset here means that
    // `followItem` leaves them alone, free to travel, until the board reports another offset.
    offset_ = {0, 0};
    refreshVisibility();
}

void ItemView::exchangeItems(ItemView& other) {
    // Both cells' layers are taken out before they are filled, so `put` finds nothing there to
    // delete.
    Cargo own = take(kItemLayers);
    put(other.take(kItemLayers));
    other.put(std::move(own));
}

void ItemView::ship(Shipment shipment) {
    shipment_ = std::move(shipment);
}

std::optional<ItemView::Shipment> ItemView::takeShipment() {
    // Empties the slot as it hands the shipment over, so it can be taken only once.
    return std::exchange(shipment_, std::nullopt);
}

ClipWindow* ItemView::openWindow(float height, ItemSpriteType depth) {
    // The window grows up from the cell's lower edge, so a height below kCellSize cuts off a strip
    // at the top.
    auto* window = engine::make<ClipWindow>(engine::Rect::at(area().origin(), {kCellSize, height}));
    parent_.addChild(window, zOrderOf(depth));
    return window;
}

void ItemView::fallingDataIntoClipping(const GameBoardData& cell) {
    // A window that is already open is used again. Below a producer it is six units short, while a
    // portal shows the full cell.
    if (!exitClip_) exitClip_ = openWindow(cell.hasPortal() ? kCellSize : kCellSize - kProducerLip, ExitClip);
    for (ItemSpriteType layer : kItemLayers) {
        if (Node* node = getItemSprite(layer)) attach(layer, *node);
    }
    playPortalEffect(LinkedItemAnimation::kExit, "out_show", "portal_out");
}

void ItemView::takeClippingNodeToSprite() {
    // The member is cleared at once, so any later `attach` goes to the board node.
    const engine::RefPtr<ClipWindow> window = std::exchange(exitClip_, nullptr);
    if (!window) return;
    // The window may also hold the sprite of an item that was destroyed on its way in, and is playing its end.
    for (const auto& node : std::vector(window->content().getChildren())) {
        node->removeFromParentKeepingActions();
        parent_.addChild(node);
    }
    window->removeFromParent();
}

void ItemView::fallingDataOutOfClipping() {
    // A copy from an earlier item may still be sinking, and there is room for one window only.
    cleanEnterClippingSpriteOfItem();
    entranceClip_ = openWindow(kCellSize, EntranceClip);
    // The copies share this node, so one change of its height moves them all.
    sinking_ = Node::create();
    entranceClip_->content().addChild(sinking_);
    for (ItemSpriteType layer : kItemLayers) {
        if (TileSprite* sprite = getTileSprite(layer)) {
            // Copies are not entered in `layers_`, so updates and exchanges of the cell's real
            // item do not touch them.
            TileSprite* copy = sprite->clone();
            copy->setPosition(centre());
            sinking_->addChild(copy);
        }
    }
    playPortalEffect(LinkedItemAnimation::kEntrance, "in_show", "portal_in");
}

void ItemView::cleanEnterClippingSpriteOfItem() {
    if (entranceClip_) entranceClip_->removeFromParent();
    entranceClip_.reset();
    sinking_.reset();
}

void ItemView::playPortalEffect(int tag, const char* pass, const char* idle) const {
    const Node* portal = getItemSprite(Portal);
    if (auto* end = dynamic_cast<cc::Spine*>(portal ? portal->getChildByTag(tag) : nullptr)) {
        // The passing animation plays once, and the idle one queued behind it loops until the next
        // item.
        end->setAnimation(0, pass, false);
        end->addAnimation(0, idle, true);
    }
}

void ItemView::flipItems(bool hidden) {
    isFlipped_ = hidden;
    refreshVisibility();
}

void ItemView::setVisible(bool visible) {
    isVisible_ = visible;
    refreshVisibility();
}

void ItemView::refreshVisibility() {
    for (const auto& [layer, held] : layers_) {
        // The two reasons to hide are kept apart: turning the floor back does not reveal a cell
        // that `setVisible` has hidden, and showing the cell does not reveal layers on a flipped
        // floor.
        if (held.node) held.node->setVisible(isVisible_ && !(isFlipped_ && liesOnFlipFloor(layer)));
    }
}
