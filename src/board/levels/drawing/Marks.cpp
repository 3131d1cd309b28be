/*
 * Holds the vocabulary of drawn boards as one constant table, with searches by symbol and by word.
 * An entry's role tells the cell parser what to do with it, and its range of kinds sets which
 * numbers may follow. Searches run from the top and return the first match, so a symbol or word
 * used twice would hide the later entry. The pointers and the span refer to the table itself and
 * stay valid for the whole run.
 */
#include "board/levels/drawing/Marks.h"

#include <algorithm>

namespace {

using Role = Mark::Role;
constexpr char kNoSymbol = Mark::kNoSymbol;

// Makes a family of a single kind, for marks without levels. The parser then accepts no number but
// 1.
constexpr TileRange only(TileConst kind) {
    return {kind, kind};
}

// Leaves `kinds` at its default, because the parser reads only the colour of such a mark.
constexpr Mark colour(char symbol, std::string_view word, Colour value) {
    return {.symbol = symbol, .word = word, .role = Role::Colour, .colour = value};
}

// Likewise sets only the special; the item it belongs to stays a matter for the cell, where it
// must be a piece.
constexpr Mark special(char symbol, std::string_view word, Special value) {
    return {.symbol = symbol, .word = word, .role = Role::Special, .special = value};
}

// Entries give symbol, word, role and kinds, in that order. Case matters: 'I' is an ingredient and
// 'i' is ice. A new symbol must not be a digit or one of the arrows ^ v < >, which are read as
// belonging to the mark before them, nor '+', ':' or a blank, which split the text. Marks with
// `kNoSymbol` can be written only as words; both tinted marks are among them, since their colour
// uses up the rest of the part. The flower's range starts one past RafflesiaRipe, so a ripe flower
// can't be drawn.
constexpr Mark kMarks[]{
    {'#', "hole", Role::Hole},
    {'.', "piece", Role::Item, only(TileConst::Piece)},
    {'_', "empty", Role::Item, only(TileConst::Empty)},

    colour('R', "red", Colour::Red),
    colour('O', "brown", Colour::Brown),
    colour('Y', "yellow", Colour::Yellow),
    colour('G', "green", Colour::Green),
    colour('B', "blue", Colour::Blue),
    colour('P', "purple", Colour::Purple),

    special('-', "row-blaster", Special::RowBlaster),
    special('|', "column-blaster", Special::ColumnBlaster),
    special('*', "wrap", Special::Wrap),
    special('@', "colour-bomb", Special::ColourBomb),
    special(kNoSymbol, "butterfly-special", Special::Butterfly),

    {'%', "butterfly", Role::Item, only(TileConst::Butterfly)},
    {'&', "life", Role::Item, only(TileConst::Life)},
    {'X', "crystal", Role::Item, only(TileConst::Crystal)},
    {'I', "ingredient", Role::Item, only(TileConst::Ingredient)},
    {'S', "snow", Role::Item, tiles::kSnow},
    {'C', "coin", Role::Item, tiles::kCoins},
    {'V', "venom", Role::Item, only(TileConst::Venom)},
    {'Q', "bottle", Role::Item, only(TileConst::PoisonBottle)},
    {'U', "ball", Role::Item, only(TileConst::BlackCuteBall)},
    {'H', "jar", Role::Item, only(TileConst::HoneyJar)},
    {'D', "ground", Role::Item, tiles::kDigGround},
    {'J', "jewel", Role::Item, tiles::kDigJewels},
    {'W', "crown", Role::Item, only(TileConst::Crown)},
    {'M', "chameleon", Role::Item, only(TileConst::Chameleon)},
    {'E', "explorer", Role::Item, only(TileConst::Explorer)},
    {'Z', "goal", Role::Item, only(TileConst::ExplorerGoal)},
    {'!', "battery", Role::Item, only(TileConst::Battery)},
    {kNoSymbol, "row-lamp", Role::Item, only(TileConst::LampOfRow)},
    {kNoSymbol, "column-lamp", Role::Item, only(TileConst::LampOfColumn)},
    {kNoSymbol, "wrap-lamp", Role::Item, only(TileConst::LampOfWrap)},
    {kNoSymbol, "gun", Role::Item, tiles::kGuns},
    {'T', "rafflesia", Role::Flower, {TileConst::RafflesiaRipe + 1, TileConst::RafflesiaNew}},

    {'L', "lock", Role::Feature, only(TileConst::Lock)},
    {'K', "chest", Role::Feature, tiles::kChests},
    {'f', "furball", Role::Feature, only(TileConst::GreyFurball)},
    {'F', "black-furball", Role::Feature, only(TileConst::BlackFurball)},
    {'d', "dandelion", Role::Feature, only(TileConst::Dandelion)},

    {'i', "ice", Role::Feature, tiles::kIce},
    {'m', "moss", Role::Feature, only(TileConst::Moss)},
    {'h', "honey", Role::Feature, only(TileConst::HoneyPuddle)},
    {'g', "gold", Role::Feature, only(TileConst::GoldFloor)},
    {'e', "exit", Role::Feature, only(TileConst::IngredientExit)},
    {kNoSymbol, "landing", Role::Feature, only(TileConst::DandelionLanding)},
    {kNoSymbol, "flip", Role::Feature, only(TileConst::FlipFloorOpen)},
    {kNoSymbol, "flip-closed", Role::Feature, only(TileConst::FlipFloorCovering)},
    {kNoSymbol, "dye", Role::Tinted, tiles::kDyeFloors},
    {kNoSymbol, "collect", Role::Tinted, tiles::kCollectFloors},
    {'A', "animal", Role::Animal},

    {'w', "wall", Role::Wall},
    {'n', "fence", Role::Fence},
    {'b', "belt", Role::Belt},
    {'r', "road", Role::Road},

    {'[', "portal-in", Role::LinkEnd, only(TileConst::PortalEnter)},
    {']', "portal-out", Role::LinkEnd, only(TileConst::PortalExit)},
    {'{', "hidden-in", Role::LinkEnd, only(TileConst::HidePortalEnter)},
    {'}', "hidden-out", Role::LinkEnd, only(TileConst::HidePortalExit)},
    {'(', "belt-in", Role::LinkEnd, only(TileConst::ConveyorPortalEnter)},
    {')', "belt-out", Role::LinkEnd, only(TileConst::ConveyorPortalExit)},
    {kNoSymbol, "worm-in", Role::LinkEnd, only(TileConst::WormHoleEnter)},
    {kNoSymbol, "worm-out", Role::LinkEnd, only(TileConst::WormHoleExit)},

    {'p', "producer", Role::Feature, only(TileConst::Producer)},
    {kNoSymbol, "piece-producer", Role::Feature, only(TileConst::DefaultProducer)},
    {kNoSymbol, "ingredient-producer", Role::Feature, only(TileConst::IngredientProducer)},
    {kNoSymbol, "drop-producer", Role::Feature, only(TileConst::DropRuleProducer)},
    {kNoSymbol, "row-producer", Role::Feature, only(TileConst::RowBlasterProducer)},
    {kNoSymbol, "column-producer", Role::Feature, only(TileConst::ColumnBlasterProducer)},
    {kNoSymbol, "wrap-producer", Role::Feature, only(TileConst::WrapProducer)},
    {'s', "spout", Role::Feature, tiles::kSingleProducers},
};

// A search without a match ends one past the table, an address that must not be read, so callers
// get null instead.
const Mark* orNull(const Mark* found) {
    return found == std::end(kMarks) ? nullptr : found;
}

}  // namespace

// Gives the marks in table order, including those without a symbol.
std::span<const Mark> allMarks() {
    return kMarks;
}

const Mark* markWithSymbol(char symbol) {
    // Many entries share `kNoSymbol`, so searching for it would return the first of them,
    // "butterfly-special", for a zero character in the text.
    return symbol == kNoSymbol ? nullptr : orNull(std::ranges::find(kMarks, symbol, &Mark::symbol));
}

// Matches the whole word exactly. An empty word finds nothing, as every entry has one; the colour
// lookup relies on this when "dye" comes without an argument.
const Mark* markWithWord(std::string_view word) {
    return orNull(std::ranges::find(kMarks, word, &Mark::word));
}
