/*
 * Writes one board cell as text: the item's colour if it is wanted, then its special, its kind,
 * covers and floors, and last the fences. Values are looked up in `allMarks()`, either by tile
 * kind or by a field of the mark. An item keeps its state in separate fields, so `kindOf` first
 * turns it back into a tile kind.
 */
#include "support/board/CellPicture.h"

#include <algorithm>
#include <map>

#include "board/levels/drawing/Marks.h"

namespace {

std::string textOf(const Mark& mark, int level = 1) {
    const std::string name =
        mark.symbol != Mark::kNoSymbol ? std::string(1, mark.symbol) : "+" + std::string(mark.word);
    // Level 1 is left unsaid: a mark "x" gives "x" at level 1 and "x3" at level 3.
    return level > 1 ? name + std::to_string(level) : name;
}

std::string textOf(TileConst kind) {
    if (kind == TileConst::None) return "";
    for (const Mark& mark : allMarks()) {
        if (mark.kinds.contains(kind)) return textOf(mark, mark.kinds.levelOf(kind));
    }
    // A kind without a mark still shows in the picture, so a comparison can't miss it.
    return "?";
}

template <typename T>
std::string textOf(T Mark::*field, T value) {
    // A default value means there is nothing to draw. Any other value must belong to some mark, as
    // the result of `find` is dereferenced at once.
    return value == T{} ? "" : textOf(*std::ranges::find(allMarks(), value, field));
}

/// The kind that would put this item on a level; `None` for a piece.
TileConst kindOf(const GameItemData& item) {
    using Type = GameItemType;
    const std::map<Type, TileConst> kinds{
        {Type::None, TileConst::Empty},
        {Type::Snow, item.snow},
        {Type::Coin, item.coin},
        {Type::Crystal, TileConst::Crystal},
        {Type::Ingredient, TileConst::Ingredient},
        {Type::Venom, TileConst::Venom},
        {Type::DigGround, tiles::kDigGround.atLevel(item.digGroundLevel)},
        {Type::DigJewel, tiles::kDigJewels.atLevel(item.digJewelLevel)},
        {Type::PoisonBottle, TileConst::PoisonBottle},
        {Type::BlackCuteBall, TileConst::BlackCuteBall},
        {Type::MagicLamp, item.lampKind},
        {Type::HoneyJar, TileConst::HoneyJar},
        {Type::Rafflesia, item.rafflesia.isRoot() ? item.rafflesia.getState() : TileConst::RafflesiaRipe + 1},
        {Type::Explorer, TileConst::Explorer},
        {Type::ExplorerGoal, TileConst::ExplorerGoal},
        {Type::Butterfly, TileConst::Butterfly},
        {Type::Life, TileConst::Life},
        {Type::Crown, TileConst::Crown},
        {Type::Chameleon, TileConst::Chameleon},
        {Type::Battery, TileConst::Battery},
        {Type::Gun, item.gunKind},
    };
    return kinds.contains(item.itemType) ? kinds.at(item.itemType) : TileConst::None;
}

std::string fencesOf(const Fence& fence) {
    // The arrows are indexed by the side's number, so their order must follow `TileSide`. Level 2
    // on side 0 gives "n^2", level 1 just "n^".
    std::string text;
    for (TileSide side : kSides) {
        const int level = fence.getSideLevel(side);
        if (level > 0)
            text += std::string{'n', "^v<>"[static_cast<int>(side)]} + (level > 1 ? std::to_string(level) : "");
    }
    return text;
}

}  // namespace

std::string pictureOf(const GameBoardData& cell, const GameItemData& item, const std::set<Colour>& shown) {
    if (!cell.isUsed) return "#";
    std::string text = shown.contains(item.color) ? textOf(&Mark::colour, item.color) : "";
    text += textOf(&Mark::special, item.special);
    for (TileConst kind : {kindOf(item), item.lock, item.chest, item.furball, item.dandelion.getState(), cell.lightUp,
                           cell.moss, cell.honeyPuddle, cell.goldFloor}) {
        text += textOf(kind);
    }
    text += fencesOf(cell.fence);
    // The dot keeps a bare cell's place in a row of cells joined by spaces.
    return text.empty() ? "." : text;
}
