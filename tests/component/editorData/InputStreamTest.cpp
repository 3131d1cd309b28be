/*
 * Feeds InputStream short byte strings written in hex and checks the values it reads, the bytes it
 * uses up and its failed state. The methods with a J in their names read the high byte first, the
 * plain ones the low byte first.
 */
#include "component/editorData/InputStream.h"

#include "support/component/Content.h"
#include "support/engine/EngineTest.h"

namespace {

using testing::ElementsAre;

struct Bytes {
    explicit Bytes(std::string_view hex) : bytes(support::fromHex(hex)) {}

    // Must stay above in, which points into this string. A copy of Bytes would have a stream that
    // still points into the source.
    std::string bytes;
    cc::InputStream in{bytes.data(), bytes.size()};
};

TEST(InputStream, ReadsIntegersInBothByteOrders) {
    Bytes data("FF FE  FF FE  FF FE  80 00 00 01  01 02 00 00  FF FF FF FF FF FF FF FD  01 02");
    EXPECT_EQ(data.in.ReadJInt16(), -2);
    // The same two bytes are 65534 here and -257 in the next read, where the low byte comes first.
    EXPECT_EQ(data.in.ReadJUInt16(), 65534);
    EXPECT_EQ(data.in.ReadInt16(), -257);
    EXPECT_EQ(data.in.ReadJUInt32(), 0x80000001);
    EXPECT_EQ(data.in.ReadInt32(), 0x201);
    EXPECT_EQ(data.in.ReadJInt64(), -3);
    EXPECT_TRUE(data.in.ReadBool());
    EXPECT_FALSE(data.in.ReadBool());
    EXPECT_FALSE(data.in.failed());
}

TEST(InputStream, ReadsDecimalsStringsAndArrays) {
    Bytes data("02 00 00 04 D2  00 FF FF FF FF  00 03 41 00 42  00 02 99 20 6F 6B  00 02 00 01 00 05 00 00");
    // The first byte is the number of decimals: 2 with 1234 gives 12.34.
    EXPECT_FLOAT_EQ(data.in.ReadJFloat(), 12.34f);
    EXPECT_EQ(data.in.ReadJFloat(), -1);
    EXPECT_EQ(data.in.ReadStringUTF8(), std::string("A\0B", 3));
    EXPECT_EQ(data.in.ReadEncryptStringUTF8(), "OK");
    EXPECT_THAT(data.in.ReadArray2Int16(), ElementsAre(ElementsAre(5), ElementsAre()));
    EXPECT_EQ(data.in.remaining(), 0u);
}

TEST(InputStream, AnImpossibleReadFailsItUntilItIsReset) {
    // The five bytes below are too few for each of these, such as two items of three bytes, or the
    // argument itself is out of range: an index of 3 among 3, a negative count.
    const std::function<void(cc::InputStream&)> reads[] = {
        [](auto& in) { in.ReadJInt64(); },      [](auto& in) { in.ReadStringUTF8(); },
        [](auto& in) { in.ReadArray1Int32(); }, [](auto& in) { in.checkCount(-1); },
        [](auto& in) { in.checkCount(2, 3); },  [](auto& in) { in.checkIndex(3, 3); },
        [](auto& in) { in.Skip(-1); },          [](auto& in) { in.Skip(6); },
    };
    for (const auto& read : reads) {
        Bytes data("7F FF 01 02 03");
        read(data.in);
        EXPECT_TRUE(data.in.failed());
        // A failed stream gives 0 although bytes remain; reset() clears the failure and returns to
        // the first byte.
        EXPECT_EQ(data.in.ReadUInt8(), 0);
        data.in.reset();
        EXPECT_EQ(data.in.ReadUInt8(), 0x7F);
    }
}

}  // namespace
