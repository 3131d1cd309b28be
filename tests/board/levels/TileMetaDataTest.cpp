/*
 * Checks how a cell's decimal text becomes a set of kinds, one per bit of the number, and turns
 * back into the same text. One test covers the base conversion itself, and the last builds a cell
 * kind by kind.
 */
#include "board/levels/TileMetaData.h"

#include <gtest/gtest.h>

#include "board/levels/BigIntTools.h"

namespace {

// Only bit 335 is set: 101 digits, far past what 64 bits can hold.
constexpr auto kTwoToThe335 =
    "69992023193056381579920071267763883691301421788582797965624659405118495974380029543152421664737722368";

std::vector<int> kindsOf(std::string_view text) {
    const auto cell = TileMetaData::convertFromBitToTileIndex(text, 0, 0);
    std::vector<int> kinds;
    for (int kind = 0; kind < TileMetaData::kBitCount; ++kind) {
        if (cell.hasProperty(static_cast<TileConst>(kind))) kinds.push_back(kind);
    }
    return kinds;
}

TEST(TileMetaData, BitNOfACellsNumberIsKindN) {
    // Text without a leading digit, and 0 itself, give kind 0, while bit 0 alone gives no kind.
    // Reading stops at the first non-digit, so "12ab" is 12 = 4 + 8, bits 2 and 3.
    const std::pair<const char*, std::vector<int>> cases[]{
        {"0", {0}},
        {"", {0}},
        {"-5", {0}},
        {" 5", {0}},
        {"1", {}},
        {"3", {1}},
        {"6", {1, 2}},
        {"12ab", {2, 3}},
        {"18446744073709551618", {1, 64}},
        {kTwoToThe335, {335}},
    };
    for (const auto& [text, kinds] : cases) EXPECT_EQ(kindsOf(text), kinds) << text;
}

TEST(TileMetaData, WritesTheNumberItWasReadFrom) {
    for (const char* text : {"0", "1", "130", kTwoToThe335}) {
        EXPECT_EQ(TileMetaData::convertFromBitToTileIndex(text, 0, 0).toText(), text);
    }
}

TEST(BigIntTools, TellsSmallLettersFromCapitalsOnlyInBasesThatNeedBoth) {
    // In base 62 capitals come before small letters: "aA" is 36 * 62 + 10 = 2242. The 2 in "12" is
    // no binary digit and ends the number.
    for (auto [text, base, decimal] :
         {std::tuple{"fF", 16, "255"}, {"12", 2, "1"}, {"aA", 62, "2242"}, {"1-", 95, "189"}}) {
        EXPECT_EQ(BigIntTools::bigInt2str(BigIntTools::str2bigInt(text, base), 10), decimal) << text;
    }
}

TEST(TileMetaData, FindsTheLowestKindOfAFamily) {
    TileMetaData cell(0, 0);
    EXPECT_TRUE(cell.hasAnyOfProperty({TileConst::Nothing, TileConst::Lock}));
    // The higher kind goes in first, so the answer cannot come from the order of insertion.
    cell.setTileData(TileConst::Ice4);
    cell.setTileData(TileConst::Ice2);
    EXPECT_EQ(cell.getProperty(tiles::kIce), TileConst::Ice2);
    EXPECT_EQ(cell.getProperty(tiles::kSnow), TileConst::None);
    EXPECT_FALSE(cell.hasAnyOfProperty({TileConst::Nothing, TileConst::Lock}));
}

}  // namespace
