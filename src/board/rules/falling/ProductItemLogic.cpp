/*
 * Chooses the next item for a producer cell by asking a chain of sources, each of which returns an
 * empty optional when it has nothing to give. The cell's producer kind comes first, then the
 * time-piece rules, then the cell's own list of names, and a plain piece is the fallback. init
 * loads the level's rules into the board, addStep advances their move counters, and the sources
 * update them as they give items. A turn that has produced too many items bypasses the chain and
 * leaves those counters and lists as they are.
 */
#include "board/rules/falling/ProductItemLogic.h"

#include <algorithm>
#include <optional>

#include "board/GameBoardLogic.h"
#include "board/levels/LevelConfig.h"
#include "board/levels/LevelNames.h"

namespace {

using MaybeItem = std::optional<GameItemData>;

constexpr int kDefaultTimeValue = 5;  // seconds
constexpr std::size_t kWeightScale = 100;

/// Items made in one turn. The largest combination clears one boardful.
constexpr int kBoardful = kBoardSize * kBoardSize;
// Both limits are compared with a plain "greater than", so the item that reaches a limit is still
// made the old way and the next one is the first to change.
constexpr int kPlainPiecesAfter = 10 * kBoardful;
constexpr int kEveryColourAfter = 15 * kBoardful;

/// A new item, in a random colour if its type has one.
GameItemData makeItem(GameBoardLogic& board, GameItemType type, Special special = Special::None) {
    GameItemData item;
    item.itemType = type;
    item.special = special;
    // Type and special have to be set before this, as isColorful has only the item itself to go
    // by.
    if (item.isColorful()) item.color = board.randomColor();
    return item;
}

// Empty for an unknown id and for a time piece, which only productAddTimeAnimal makes, as it also
// sets the seconds.
MaybeItem buildBlockData(GameBoardLogic& board, TileConst id) {
    const GameItemType type = ProductItemLogic::typeOfDropItem(id);
    if (type == GameItemType::None || type == GameItemType::TimePiece) return std::nullopt;
    GameItemData item = makeItem(board, type);
    // Several ids share the type Coin, so the id is kept to tell them apart.
    if (type == GameItemType::Coin) item.coin = id;
    if (type == GameItemType::BlackCuteBall) item.hitPoints = GameItemData::kBlackCuteBallHitPoints;
    return item;
}

// Gives an ingredient only while production is armed, some are left, enough moves have passed and
// the board has room for one more.
MaybeItem productIngredient(GameBoardLogic& board) {
    if (!board.ingredientDue || board.ingredientLeftToProduce < 1) return std::nullopt;
    if (board.ingredientStepCount < board.ingredientSpawnDensity) return std::nullopt;
    const int onScreen = board.getIngredientsOnScreen();
    // Those on screen count as if collected: with a total of 5, 3 collected and 2 on screen, no
    // more are made.
    if (onScreen >= board.numIngredientsOnScreen || board.ingredientsCollected + onScreen >= board.ingredientTotal) {
        return std::nullopt;
    }

    board.ingredientStepCount = 0;
    // The last ingredient disarms production by itself.
    if (--board.ingredientLeftToProduce < 1) board.ingredientDue = false;
    GameItemData item = makeItem(board, GameItemType::Ingredient);
    item.ingredientType = board.services().looks().below(GameItemData::kIngredientLooks);
    return item;
}

BlockRule blockRuleOf(const DropRule& source) {
    BlockRule rule;
    rule.ruleType = static_cast<BlockRule::Type>(source.ruleType);
    rule.itemID = static_cast<TileConst>(source.itemID);
    rule.itemType = ProductItemLogic::typeOfDropItem(rule.itemID);
    rule.totalLimit = source.dropTotalNum;
    if (rule.ruleType == BlockRule::Type::Waves) {
        rule.waveThreshold = source.thresholdSteps;
        rule.waveSize = rule.waveDropped = source.dropNum;  // No wave is under way.
        rule.maxOnBoard = source.maxNum;
    } else {
        // For an interval rule waveSize holds a number of moves to wait, not a number of items.
        rule.waveSize = source.thresholdSteps;
    }
    return rule;
}

bool isBlockCanProduct(const GameBoardLogic& board, const BlockRule& rule) {
    // A total limit of 0 or less means no limit, and so does a maxOnBoard below 1 further down.
    if (rule.totalLimit > 0 && rule.totalDropped >= rule.totalLimit) return false;
    switch (rule.ruleType) {
        case BlockRule::Type::Waves:
            // An unfinished wave may go on at once; a new one needs waveThreshold moves. With a
            // size of 2 and a threshold of 5, the first item comes after 5 moves, the second right
            // after it, and then the count has to reach 5 again.
            return (rule.waveDropped < rule.waveSize || rule.ruleStepCount >= rule.waveThreshold) &&
                   (rule.maxOnBoard < 1 || board.getItemAmountByItemType(rule.itemType) < rule.maxOnBoard);
        // The count must exceed the wait: with 5, the rule is ready at a count of 6.
        case BlockRule::Type::Interval: return rule.ruleStepCount > rule.waveSize;
    }
    // ruleType is cast from the level's data, so a value outside the enum ends up here and its
    // rule gives nothing.
    return false;
}

// The first rule in level order that can give an item wins, and the later ones are not asked for
// this item.
MaybeItem productBlock(GameBoardLogic& board) {
    for (BlockRule& rule : board.dropRuleStates) {
        if (rule.itemType == GameItemType::TimePiece || !isBlockCanProduct(board, rule)) continue;
        ++rule.totalDropped;
        // Enough moves start a new wave even if the last one was not used up. This item is its
        // first, hence the 1.
        if (rule.ruleStepCount >= rule.waveThreshold) {
            rule.waveDropped = 1;
            rule.ruleStepCount = 0;
        } else {
            ++rule.waveDropped;
        }
        // Not empty for the rules that init keeps, since they have a known type and time pieces
        // were skipped above.
        return buildBlockData(board, rule.itemID);
    }
    return std::nullopt;
}

MaybeItem productAddTimeAnimal(GameBoardLogic& board) {
    if (board.gameModeId != GameModeId::Classic) return std::nullopt;
    const bool due = std::ranges::any_of(board.dropRuleStates, [&](const BlockRule& rule) {
        return rule.itemType == GameItemType::TimePiece && isBlockCanProduct(board, rule);
    });
    if (!due) return std::nullopt;
    GameItemData item = makeItem(board, GameItemType::TimePiece);
    item.timeValue = board.addTime != 0 ? board.addTime : kDefaultTimeValue;
    return item;
}

// The first number of a name is the kind and the second its value. A name with fewer numbers, or
// of another kind, yields nothing, and product then falls back on a plain piece.
MaybeItem itemNamed(GameBoardLogic& board, std::string_view name) {
    const auto numbers = numbersOfName(name);
    if (numbers.size() < 2) return std::nullopt;
    const auto kind = static_cast<ItemNameKind>(numbers[0]);
    const int value = numbers[1];
    if (kind == ItemNameKind::DropItem) return buildBlockData(board, static_cast<TileConst>(value));
    if (kind != ItemNameKind::Piece) return std::nullopt;

    GameItemData item;
    item.itemType = GameItemType::Piece;
    item.initByAnimalDef(value);
    // Without a colour it could be neither matched nor destroyed.
    if (item.color == Colour::None && item.special != Special::ColourBomb) item.color = board.randomColor();
    return item;
}

/// Each name once for every hundredth of its weight; the first name fills up what is left of a hundred.
std::vector<std::string> weightedNames(const std::vector<PR>& weights) {
    std::vector<std::string> names;
    for (const PR& entry : weights) {
        // The fraction is cut off, and a negative weight counts as 0. Weights of 0.5 and 0.25 give
        // 50 and 25 copies, and the fill-up below raises the first to 75.
        const auto copies = static_cast<std::size_t>(std::max(entry.v, 0.0f) * kWeightScale);
        names.insert(names.end(), copies, entry.k);
    }
    if (!weights.empty() && names.size() < kWeightScale) names.resize(kWeightScale, weights.front().k);
    return names;
}

MaybeItem productSingle(GameBoardLogic& board, const GameBoardData& cell) {
    const auto kind = std::ranges::find_if(cell.productProperties,
                                           [](TileConst each) { return tiles::kSingleProducers.contains(each); });
    if (kind == cell.productProperties.end()) return std::nullopt;
    const auto found = board.singleProducers.find(tiles::kSingleProducers.levelOf(*kind));
    if (found == board.singleProducers.end()) return std::nullopt;

    SingleProducer& producer = found->second;
    // The fixed names are handed out in order, loopsLeft times over, before any weighted draw.
    // Starting from index 0, three names and two loops make six items.
    if (!producer.fixedNames.empty() && producer.loopsLeft > 0) {
        const std::string& name = producer.fixedNames[producer.nextFixed];
        // The position moves on before the name is parsed, so a name that yields no item still
        // uses up its turn.
        producer.nextFixed = (producer.nextFixed + 1) % producer.fixedNames.size();
        if (producer.nextFixed == 0) --producer.loopsLeft;
        return itemNamed(board, name);
    }
    if (producer.weightedNames.empty()) return std::nullopt;
    return itemNamed(board, board.services().outcomes().pick(producer.weightedNames));
}

/// What the cell's first producer kind has to give now, if anything.
MaybeItem productByKind(GameBoardLogic& board, const GameBoardData& cell) {
    const std::set<TileConst>& kinds = cell.productProperties;
    // The order of these checks is the priority. An ingredient or drop-rule producer returns even
    // when it has nothing now, so the kinds below are not tried for that cell.
    if (kinds.contains(TileConst::IngredientProducer)) return productIngredient(board);
    if (kinds.contains(TileConst::DropRuleProducer)) return productBlock(board);
    for (TileConst kind : kinds) {
        if (!tiles::kSpecialProducers.contains(kind)) continue;
        // The id's distance from the first special producer is the index into kSpecials, so both
        // must keep the same order.
        const auto index = static_cast<std::size_t>(kind - tiles::kSpecialProducers.first);
        return makeItem(board, GameItemType::Piece, kSpecials[index]);
    }
    if (!kinds.contains(TileConst::Producer)) return std::nullopt;
    MaybeItem ingredient = productIngredient(board);
    return ingredient ? ingredient : productBlock(board);
}

GameItemData productForRunaway(GameBoardLogic& board) {
    GameItemData item = makeItem(board, GameItemType::Piece);
    // makeItem has already drawn a colour; past the second limit a pick from kColours replaces it.
    if (board.producedInTurn > kEveryColourAfter) item.color = board.randomObject.pick(kColours);
    return item;
}

}  // namespace

GameItemType ProductItemLogic::typeOfDropItem(TileConst id) {
    // Coins are a range of ids, so they are tested before the switch over single ones.
    if (tiles::kCoins.contains(id)) return GameItemType::Coin;
    switch (id) {
        case TileConst::Butterfly: return GameItemType::Butterfly;
        case TileConst::Life: return GameItemType::Life;
        case TileConst::BlackCuteBall: return GameItemType::BlackCuteBall;
        case TileConst::Crystal: return GameItemType::Crystal;
        case TileConst::Balloon: return GameItemType::Balloon;
        case TileConst::TimePiece: return GameItemType::TimePiece;
        case TileConst::LastingPiece: return GameItemType::LastingPiece;
        case TileConst::HoneyJar: return GameItemType::HoneyJar;
        default: return GameItemType::None;
    }
}

void ProductItemLogic::init(GameBoardLogic& board, const LevelConfig& config) {
    board.ingredientStepCount = 0;
    board.ingredientSpawnDensity = config.ingredientSpawnDensity;
    board.numIngredientsOnScreen = config.numIngredientsOnScreen;
    board.ingredientLeftToProduce = board.ingredientTotal;

    for (const auto& [index, rule] : config.cannonRules) {
        board.singleProducers[index] = {.fixedNames = rule.PFData.kList,
                                        .loopsLeft = rule.PFData.loop,
                                        .weightedNames = weightedNames(rule.PRDatas)};
    }

    board.dropRuleStates.clear();
    for (const DropRule& source : config.dropRules) {
        const BlockRule rule = blockRuleOf(source);
        // A rule without a known type would count a drop in productBlock, yield nothing and keep
        // later rules from being asked.
        if (rule.itemType != GameItemType::None) board.dropRuleStates.push_back(rule);
    }
}

bool ProductItemLogic::isRunaway(const GameBoardLogic& board) {
    return board.producedInTurn > kPlainPiecesAfter;
}

GameItemData ProductItemLogic::product(GameBoardLogic& board, IntCoord pos) {
    // Counted before the check, so the item being made is included.
    ++board.producedInTurn;
    if (isRunaway(board)) return productForRunaway(board);

    const GameBoardData& cell = board.cellAt(pos);
    MaybeItem item = productByKind(board, cell);
    if (!item) item = productAddTimeAnimal(board);
    if (!item) item = productSingle(board, cell);
    return item ? *std::move(item) : makeItem(board, GameItemType::Piece);
}

// All the counters advance together, whether or not a rule can give anything now, so a rule's wait
// goes on while another one drops its items.
void ProductItemLogic::addStep(GameBoardLogic& board) {
    ++board.ingredientStepCount;
    for (BlockRule& rule : board.dropRuleStates) ++rule.ruleStepCount;
}

// Arming leaves the step count alone: if enough moves have already passed, the next ingredient
// producer can give one at once, unless resetStep is called too.
void ProductItemLogic::shoundCome(GameBoardLogic& board, GameItemType type) {
    if (type == GameItemType::Ingredient) board.ingredientDue = true;
}

void ProductItemLogic::resetStep(GameBoardLogic& board, GameItemType type) {
    if (type == GameItemType::Ingredient) board.ingredientStepCount = 0;
}
