/*
 * Reads the text of one cell into a `DrawnCell`. The text is split into parts, and each part is
 * looked up as a word first and then read as a run of symbols; both ways end in `add`, which acts
 * on the mark's role and consumes whatever number, arrows or colour follows it. Combinations are
 * checked once all marks are in, because their order in the text is free. Reading goes on after a
 * mistake, but only the first one is kept.
 */
#include "board/levels/drawing/DrawnCell.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "board/levels/drawing/Marks.h"

namespace {

using Role = Mark::Role;

/// In the order of `kSides`.
constexpr std::string_view kArrows = "^v<>";
constexpr int kMostLinks = 99;

bool canHaveColour(TileConst item) {
    using enum TileConst;
    return isOneOf(item, Piece, Crystal, Butterfly, Life, Battery) || tiles::kLamps.contains(item);
}

/// Adds marks to a cell. The `take...` functions read on from the front of `rest_`.
class CellParser {
public:
    explicit CellParser(DrawnCell& cell) : cell_(cell) {}

    // "R+lock+ice:2" gives three parts: "R" is no word and is read as a symbol, "lock" has an
    // empty argument, and "ice" gets "2". Blanks separate too, because legend entries use them.
    void addMarks(std::string_view text, const Legend& legend) {
        for (std::string_view part : splitMarks(text, "+ \t")) {
            const std::string_view word = part.substr(0, part.find(':'));
            if (const Mark* mark = markWithWord(word)) {
                // Without a colon the position after the word would lie past the end, where
                // `substr` throws; the minimum makes the argument empty instead.
                addWord(*mark, part.substr(std::min(word.size() + 1, part.size())));
            } else {
                addSymbols(part, legend);
            }
        }
    }

    void checkWhole() {
        // The hole itself counts as one mark.
        if (cell_.isHole && markCount_ > 1) fail("a hole holds nothing else");
        if (cell_.special != Special::None && cell_.item != TileConst::Piece) fail("only a piece can be a special");
        if (cell_.colour == Colour::None) return;
        if (!canHaveColour(cell_.item) || cell_.special == Special::ColourBomb) fail("this item has no colour");
    }

private:
    void addWord(const Mark& mark, std::string_view argument) {
        rest_ = argument;
        add(mark);
        // Whatever the mark left unread is a mistake: "hole:2" leaves "2".
        if (!rest_.empty()) fail(fmt::format("{} does not take \"{}\"", mark.word, argument));
    }

    void addSymbols(std::string_view symbols, const Legend& legend) {
        // `left` is kept apart from `rest_`, which the marks of a legend entry overwrite. In
        // "RLi2", L finds no digit and takes its usual level, then i consumes the 2.
        for (std::string_view left = symbols; !left.empty();) {
            const char symbol = left.front();
            left.remove_prefix(1);
            if (const auto own = legend.find(symbol); own != legend.end()) {
                // The empty legend keeps an entry from using itself or another entry, so this
                // can't recurse without end.
                addMarks(own->second, {});
            } else if (const Mark* mark = markWithSymbol(symbol)) {
                rest_ = left;
                add(*mark);
                left = rest_;
            } else {
                return fail(fmt::format("\"{}\" is no word, and '{}' no symbol", symbols, symbol));
            }
        }
    }

    void add(const Mark& mark) {
        ++markCount_;
        switch (mark.role) {
            case Role::Hole: cell_.isHole = true; break;
            case Role::Colour: setOnce(cell_.colour, mark.colour, "colours"); break;
            case Role::Special: setOnce(cell_.special, mark.special, "specials"); break;
            case Role::Item: setItem(takeLevel(mark, mark.kinds)); break;
            case Role::Feature: addFeature(mark, mark.kinds, takeLevel(mark, mark.kinds)); break;
            case Role::Tinted: addFeature(mark, mark.kinds, mark.kinds.atLevel(takeColour(mark))); break;
            case Role::Wall:
            case Role::Fence: addSides(mark); break;
            case Role::Belt: setOnce(cell_.belt, takeWay(mark), "belts"); break;
            case Role::Road: setOnce(cell_.road, takeWay(mark), "roads"); break;
            case Role::LinkEnd:
                addFeature(mark, mark.kinds, mark.kinds.first);
                // Ends drawn without a number all get 1, so a lone `[` and `]` find each other.
                cell_.linkNumbers[mark.kinds.first] = takeNumber(mark, kMostLinks, 1);
                break;
            case Role::Flower:
                setItem(TileConst::Nothing);
                // Without a number the flower gets the highest level, unlike the other marks,
                // which start from 1.
                cell_.flower = mark.kinds.atLevel(takeNumber(mark, mark.kinds.size(), mark.kinds.size()));
                break;
            case Role::Animal:
                cell_.animal = static_cast<SeaAnimalKind>(takeNumber(mark, static_cast<int>(SeaAnimalKind::Large), 1));
                break;
        }
    }

    // A field that still equals `T{}` counts as unset.
    template <typename T>
    void setOnce(T& field, const T& value, const char* plural) {
        if (field != T{}) fail(fmt::format("two {}", plural));
        field = value;
    }

    // Piece is the default item and so counts as none chosen yet.
    void setItem(TileConst item) {
        if (cell_.item != TileConst::Piece) fail("two items");
        cell_.item = item;
    }

    // A cell holds at most one kind of a family, so "ice:1+ice:2" is a mistake although the levels
    // differ.
    void addFeature(const Mark& mark, TileRange family, TileConst kind) {
        if (std::ranges::any_of(cell_.features, [&](TileConst held) { return family.contains(held); })) {
            fail(fmt::format("{} twice", mark.word));
        }
        cell_.features.insert(kind);
    }

    void addSides(const Mark& mark) {
        const auto sides = takeArrows();
        if (sides.empty()) fail(fmt::format("{} needs its sides, from {}", mark.word, kArrows));
        // One level serves all the sides: "n^<2" puts a level 2 fence on two sides. A wall reads
        // no number, so a digit after its arrows is left over and reported.
        const int level = mark.role == Role::Fence ? takeNumber(mark, tiles::fencesOn(TileSide::Top).size(), 1) : 0;
        for (TileSide side : sides) {
            if (cell_.features.contains(tiles::wallOn(side))) fail("a side has a wall already");
            const TileRange fences = tiles::fencesOn(side);
            // The family is the side's fences even for a wall, so that a side can't have both.
            addFeature(mark, fences, mark.role == Role::Fence ? fences.atLevel(level) : tiles::wallOn(side));
        }
    }

    int takeNumber(const Mark& mark, int highest, int usual) {
        // Unsigned, because a signed read would take "-2" as a number, while '-' is a symbol of
        // its own. A number too large to store leaves 0 here and so fails the range test below.
        unsigned number = 0;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), number);
        if (end == rest_.data()) return usual;
        // Digits are consumed even if the number is out of range, or they would be read as symbols
        // next. "L2" thus gives a single complaint and the usual level.
        rest_.remove_prefix(end - rest_.data());
        if (number >= 1 && number <= static_cast<unsigned>(highest)) return static_cast<int>(number);
        fail(highest == 1 ? fmt::format("{} takes no number", mark.word)
                          : fmt::format("{} goes from 1 to {}", mark.word, highest));
        return usual;
    }

    TileConst takeLevel(const Mark& mark, TileRange family) {
        return family.atLevel(takeNumber(mark, family.size(), 1));
    }

    int takeColour(const Mark& mark) {
        const Mark* tint = rest_.size() == 1 ? markWithSymbol(rest_.front()) : markWithWord(rest_);
        // Takes everything that is left, which suits marks written as words: "dye:R" and "dye:red"
        // mean the same.
        rest_ = {};
        if (tint && tint->role == Role::Colour) return static_cast<int>(tint->colour);
        fail(fmt::format("{0} needs a colour, as in {0}:R", mark.word));
        return 1;
    }

    std::vector<TileSide> takeArrows() {
        std::vector<TileSide> sides;
        for (; !rest_.empty() && kArrows.find(rest_.front()) != kArrows.npos; rest_.remove_prefix(1)) {
            sides.push_back(kSides[kArrows.find(rest_.front())]);
        }
        return sides;
    }

    std::optional<TileSide> takeWay(const Mark& mark) {
        const auto sides = takeArrows();
        if (sides.size() == 1) return sides.front();
        fail(fmt::format("{} needs one arrow, from {}", mark.word, kArrows));
        return std::nullopt;
    }

    // Later mistakes may only follow from the first, so they don't replace it.
    void fail(std::string text) {
        if (cell_.mistake.empty()) cell_.mistake = std::move(text);
    }

    DrawnCell& cell_;
    std::string_view rest_;
    int markCount_ = 0;
};

}  // namespace

DrawnCell DrawnCell::parse(std::string_view text, const Legend& legend) {
    DrawnCell cell;
    CellParser parser(cell);
    parser.addMarks(text, legend);
    parser.checkWhole();
    return cell;
}

int DrawnCell::animalDef() const {
    // Value n becomes bit n, and 0 adds nothing: values 2 and 3 would give 4 | 8 = 12. Colours and
    // specials share these bits, so their values must not overlap.
    const auto bit = [](auto value) { return static_cast<int>(value) == 0 ? 0 : 1 << static_cast<int>(value); };
    return bit(colour) | bit(special);
}

// The parts are views into `text`, which must outlive them. Two separators in a row give no part
// between them.
std::vector<std::string_view> splitMarks(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> parts;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (end > start) parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}
