/*
 * Compiles a small source folder into an output folder and checks what a further run writes,
 * removes or leaves alone. The fixture has already compiled once when a test begins, so the counts
 * in a Report tell just what the test's own changes caused. The last test stands apart and checks
 * the byte encoding of records.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "pack/Pack.h"
#include "pack/core/RecordWriter.h"
#include "support/component/Content.h"

namespace {

class Build : public testing::Test {
protected:
    Build() {
        source.write("_colours.yaml", "define: {green: '#0f0'}");
        source.write("art/shared.svg", R"(<svg><defs><circle id="dot" r="3"/></defs></svg>)");
        source.write("art/a.svg", R"(<svg><svg id="dot.png" size="8"><use href="#dot"/></svg>
                                          <svg id="leaf.png" size="8"><circle r="3" fill="$green"/></svg></svg>)");
        source.write("sounds/a.yaml", "sounds/pop.mp3: {wave: noise, notes: x, step: .1}");
        compile();
    }

    pack::Report compile() const { return pack::compileContent(source.path(), out.path()); }

    support::TempDir source, out;
};

TEST_F(Build, MakesAgainOnlyWhatHasChangedOrGone) {
    EXPECT_EQ(compile().written, 0);

    const auto dot = out.read("dot.png");
    source.write("art/shared.svg", R"(<svg><defs><circle id="dot" r="1"/><circle id="unused" r="2"/></defs></svg>)");
    // Just dot.png uses the changed circle; the added one is used nowhere, and leaf.png takes
    // nothing from this file.
    EXPECT_EQ(compile().written, 1);
    EXPECT_NE(out.read("dot.png"), dot);

    source.write("_colours.yaml", "define: {green: '#080'}");
    source.write("sounds/a.yaml", "sounds/pop.mp3: {wave: noise, notes: x, step: .2}");
    std::filesystem::remove(out.path("dot.png"));
    // Three for three reasons: leaf.png uses the colour, the sound has a new step, and dot.png is
    // gone from the output.
    EXPECT_EQ(compile().written, 3);
}

TEST_F(Build, GivesTheSameBytesEveryTime) {
    const support::TempDir again;
    pack::compileContent(source.path(), again.path());
    for (const auto* file : {"leaf.png", "sounds/pop.mp3", "Scene/music.bin"}) {
        // Without this, a file missing from both folders could pass as equal.
        EXPECT_NE(out.read(file), "");
        EXPECT_EQ(again.read(file), out.read(file)) << file;
    }
}

TEST_F(Build, RemovesItsOwnStaleFilesAndNoOthers) {
    out.write("notes.txt", "mine");
    std::filesystem::remove(source.path("sounds/a.yaml"));
    EXPECT_EQ(compile().removed, 1);
    EXPECT_FALSE(out.has("sounds/pop.mp3"));
    EXPECT_TRUE(out.has("notes.txt"));
}

TEST_F(Build, AMistakeLeavesTheOutputAsItWas) {
    source.write("sounds/a.yaml", "sounds/other.mp3: {notes: C4, colour: red}");
    EXPECT_THROW(compile(), pack::Mistake);
    EXPECT_TRUE(out.has("sounds/pop.mp3"));
    EXPECT_FALSE(out.has("sounds/other.mp3"));
}

TEST_F(Build, NeverWritesOutsideItsFolder) {
    EXPECT_EQ(support::mistakeIn({{"art/a.svg", support::plainPictures("/tmp/a.png")}}),
              "art/a.svg:1: \"/tmp/a.png\" lies outside the content folder");
}

TEST(RecordWriter, WritesTheRecordEncodingAndRefusesWhatDoesNotFit) {
    pack::RecordWriter out;
    out.int16(-2).littleInt32(258).decimal(12.34).decimal(-1).hundredths(0.29).string("OK").boolean(true);
    // Numbers go highest byte first, except in littleInt32, which turns 258 into 02 01 00 00. A
    // decimal begins with its count of places, so 12.34 is 02 and then 1234, or 04 D2. The 0.29
    // has to be rounded, as 0.29 * 100 falls just below 29 in floating point.
    EXPECT_EQ(out.bytes(),
              support::fromHex("FF FE  02 01 00 00  02 00 00 04 D2  00 FF FF FF FF  00 00 00 1D  00 02 4F 4B  01"));
    EXPECT_THROW(out.int16(32768), pack::Mistake);
    EXPECT_THROW(out.uint8(-1), pack::Mistake);
}

}  // namespace
