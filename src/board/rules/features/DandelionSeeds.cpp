// The dandelions' share of GameExtandPlayLogic.

#include <algorithm>

#include "board/rules/features/FeatureRecord.h"
#include "board/rules/features/GameExtandPlayLogic.h"
#include "board/rules/features/SeededShuffle.h"

namespace {

// Applies when no roost matches the item, not even one that names neither type nor colour.
constexpr int kDefaultSeedCount = 3;

/// The count of the roost that names the item most exactly.
int seedCountOf(const std::vector<Roost>& roosts, const GameItemData& source) {
    // A key of 0 in a roost stands for any value. For type T and colour C the lookups run (T, C),
    // (T, 0), (0, C), (0, 0), so a roost for the type wins over one for the colour.
    constexpr int kAny = 0;
    for (int type : {static_cast<int>(source.itemType), kAny}) {
        for (int colour : {static_cast<int>(source.color), kAny}) {
            const auto roost = std::ranges::find_if(
                roosts, [&](const Roost& each) { return each.itemTypeKey == type && each.colourKey == colour; });
            if (roost != roosts.end()) return roost->seedCount;
        }
    }
    return kDefaultSeedCount;
}

/// Specials settle on their own colour or a landing mark; a plain piece settles where it changes the colour.
bool suitsSeed(const GameItemData& source, const GameItemData& piece, bool onLandingMark) {
    if (source.special == Special::ColourBomb) return true;
    if (source.special != Special::None) return onLandingMark || piece.color == source.color;
    // A source without a colour may settle on a piece of any colour.
    return source.color == Colour::None || piece.color != source.color;
}

std::vector<GameItemData*> chooseSeedbeds(GameBoardLogic& board, const GameItemData& source) {
    if (source.is(GameItemType::None)) return {};  // It has nothing to copy.

    const auto isMarked = [&](const GameItemData* piece) { return board.cellAt(piece->position).isDandelionLanding; };
    // The mark leaves out beds that another dandelion has claimed and whose seeds are still in
    // flight.
    std::vector<GameItemData*> beds = board.getItems([&](const GameItemData& piece) {
        return piece.dandelionMark == 0 && piece.isNormalAnimal() && piece.isFree() &&
               suitsSeed(source, piece, isMarked(&piece));
    });
    shuffleFromSeed(beds, board.randomSeed);
    // Marked cells move to the front and so survive the cut below, while both groups keep their
    // shuffled order. With a count of 3 and two marked beds, both are used along with the first
    // unmarked one.
    std::stable_partition(beds.begin(), beds.end(), isMarked);

    const int count = seedCountOf(board.roostList, source);
    // A negative count sets no limit, and 0 leaves no beds.
    if (count >= 0 && std::ssize(beds) > count) beds.resize(static_cast<std::size_t>(count));
    return beds;
}

// The bed becomes a copy of the source at once, before the seeds have flown. The mark stays until
// FeatureActions ends the record.
void sow(GameBoardLogic& board, const GameItemData& source, GameItemData& bed) {
    bed.itemType = source.itemType;
    bed.changeItemType(source.color, source.special);
    bed.snow = source.snow;
    bed.coin = source.coin;
    bed.dandelionMark = 1;
    board.checkItemBlock(bed.position);
}

}  // namespace

int GameExtandPlayLogic::flyDandelion(GameBoardLogic& board, const Done& done) {
    int count = 0;
    for (GameItemData& source : board.gameItemMap) {
        if (!source.hasDandelion() || !source.dandelion.isRipe()) continue;
        // The dandelion is spent even if no bed is found below; in that case there is no record
        // and nothing is counted.
        source.dandelion.reset();

        const std::vector<GameItemData*> beds = chooseSeedbeds(board, source);
        if (beds.empty()) continue;
        GameBoardActionDataSet& flight = queueFeature(board, GameItemActionType::DandelionSeeds, done, source.position);
        for (GameItemData* bed : beds) {
            sow(board, source, *bed);
            flight.coordList.push_back(bed->position);
        }
        ++count;
    }
    return count;
}
