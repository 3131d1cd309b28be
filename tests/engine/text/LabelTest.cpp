/*
 * Checks label layout with a bitmap font, and the look of outline fonts by counting or reading
 * pixels. The bitmap tests use a font of solid coloured squares, so a rendered label reads as rows
 * of letters, one per cell of ten pixels. The outline-font tests draw a label in the middle of the
 * frame and look at one row of it, at the amount of ink or at the whole image. Fonts that cannot
 * be loaded are covered through the problem list.
 */
#include "engine/text/Label.h"

#include <algorithm>

#include "engine/io/FileSystem.h"
#include "engine/scene/Viewport.h"
#include "support/engine/GridTest.h"
#include "support/files/TempDir.h"

namespace engine {
namespace {

using support::colorOf;
using testing::ElementsAre;
using testing::HasSubstr;

/// Every letter is a square of ten: "r" red, "é" green, "-" blue.
constexpr auto kBlockFont = R"(info face="Blocks" size=10
common lineHeight=10 base=8
page id=0 file="blocks.png"
char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=10 page=0
char id=114 x=0 y=0 width=10 height=10 xoffset=0 yoffset=0 xadvance=10 page=0
char id=233 x=10 y=0 width=10 height=10 xoffset=0 yoffset=0 xadvance=10 page=0
char id=45 x=20 y=0 width=10 height=10 xoffset=0 yoffset=0 xadvance=10 page=0
kerning first=233 second=233 amount=10
)";

class BitmapLabel : public support::GridTest {
public:
    BitmapLabel() {
        FileSystem::instance().setContentRoot(content.path());
        content.write("fonts/blocks.fnt", kBlockFont);
        support::addPicture("fonts/blocks.png", {"RGB"});
    }

    support::TempDir content;
};

TEST_F(BitmapLabel, BreaksAlignsAndSpacesItsLines) {
    // An empty line keeps its height and "\r" leaves no trace. Lines break at spaces, after a
    // hyphen, or inside a word that is too long, and keep at least one letter even at width 1.
    // Spaces at a break do not count when the line is centred. Without a maximum width, right
    // alignment goes by the widest line. Invalid bytes and missing glyphs take no room.
    const struct {
        std::string text;
        TextStyle style;
        Rows expected;
    } cases[] = {
        {"ré\r\n\nr", {}, {"RG..", "....", "R...", "...."}},
        {"r é rr", {.maxLineWidth = 40}, {"R.G.", "RR..", "....", "...."}},
        {"r-ér", {.maxLineWidth = 30}, {"RB..", "GR..", "....", "...."}},
        {"rrrrr", {.maxLineWidth = 20}, {"RR..", "RR..", "R...", "...."}},
        {"ré", {.maxLineWidth = 1}, {"R...", "G...", "....", "...."}},
        {"rrr   é", {.alignment = TextAlignment::Center, .maxLineWidth = 30}, {"RRR.", ".G..", "....", "...."}},
        {"rrr\né", {.alignment = TextAlignment::Right}, {"RRR.", "..G.", "....", "...."}},
        {"ré\nr", {.letterSpacing = 10, .lineSpacing = 20}, {"R.G.", "....", "....", "R..."}},
        {"éé", {}, {"G.G.", "....", "....", "...."}},
        {"ré", {.fontSize = 20}, {"RRGG", "RRGG", "....", "...."}},
        {"r\xff?é\xc3", {}, {"RG..", "....", "....", "...."}},
    };
    for (const auto& [text, style, expected] : cases) {
        scene().removeAllChildren();
        // Anchored by the upper left corner at the top of the grid, so the first line fills the
        // first row whatever the label's height.
        place(Label::createWithBitmapFont(text, "fonts/blocks.fnt", style), {0, 40})->setAnchorPoint({0, 1});
        EXPECT_EQ(shown(), expected) << text;
    }
}

TEST_F(BitmapLabel, HasTheSizeOfItsText) {
    auto* label = Label::createWithBitmapFont("", "fonts/blocks.fnt");
    EXPECT_EQ(label->getContentSize(), Size{});
    label->setString("rrr\nr");
    EXPECT_EQ(label->getContentSize(), (Size{30, 20}));
    EXPECT_EQ(label->getLineCount(), 2);
    // Unlike spaces at a line break, a trailing space counts when measuring.
    EXPECT_EQ(label->measure("r "), (Size{20, 10}));
}

TEST_F(BitmapLabel, AFontThatCannotBeUsedGivesNullAndOneLine) {
    // The first 110 bytes end inside the first char line, after its width.
    content.write("fonts/cut.fnt", std::string(kBlockFont).substr(0, 110));
    content.write("fonts/pageless.fnt", "common lineHeight=10\npage id=0 file=\"gone.png\"");
    for (const char* name : {"absent.fnt", "fonts/cut.fnt", "fonts/pageless.fnt", "fonts/cut.fnt"}) {
        EXPECT_FALSE(Label::createWithBitmapFont("r", name));
    }
    // Four attempts leave three lines: the second try of cut.fnt fails without repeating its
    // complaint. For the font without a page, the line names the picture.
    EXPECT_THAT(problems(), ElementsAre(HasSubstr("absent.fnt"), HasSubstr("cut.fnt"), HasSubstr("gone.png")));
}

using FontFallback = support::EngineTest;

TEST_F(FontFallback, UnknownFacesAndBadFilesGiveOurOwnFont) {
    support::TempDir content;
    FileSystem::instance().setContentRoot(content.path());
    content.write("junk.ttf", "not a font");
    const Size own = Label::create("Meadow", "", 40)->getContentSize();
    // Without this, labels that are all empty would pass the comparisons below.
    EXPECT_GT(own.width, 100);
    for (const char* font : {"Verdana", "absent.ttf", "junk.ttf", "junk.ttf"}) {
        EXPECT_EQ(Label::create("Meadow", font, 40)->getContentSize(), own);
    }
    // An unknown face name falls back silently; files are reported, and junk.ttf just once for two
    // tries.
    EXPECT_THAT(problems(), ElementsAre(HasSubstr("absent.ttf"), HasSubstr("junk.ttf")));
}

class TrueTypeLabel : public support::PixelTest {
public:
    static Label* show(const std::string& text, const TextStyle& style) {
        auto* label = Label::create(text, "", style);
        label->setPosition({50, 50});
        scene().addChild(label);
        return label;
    }

    /// The pixels across the middle of the frame, as letters.
    std::string crossSection() {
        const auto rows = support::lettersOf(draw(), 1);
        return rows[rows.size() / 2];
    }
};

TEST_F(TrueTypeLabel, TheOutlineSurroundsTheLetterAndTheShadowLiesBeside) {
    show("I", {.fontSize = 80, .outline = TextOutline{colorOf('R'), 5}, .shadow = TextShadow{colorOf('B'), {10, 0}}});
    // The optional question marks leave room for blended edge pixels. From left to right come
    // outline, letter, outline, and the strip of shadow that its offset of 10 leaves uncovered.
    EXPECT_THAT(crossSection(),
                testing::MatchesRegex(R"(\.+\?{0,2}R{3,5}\?{0,2}W{8,12}\?{0,2}R{3,5}\?{0,2}B{8,10}\?{0,2}\.+)"));
    EXPECT_EQ(drawCalls(), 1);
}

TEST_F(TrueTypeLabel, StaysCrispInALargerWindow) {
    show("I", {.fontSize = 20});
    // Draws at the small size first, so that the letters must be made anew for the larger frame
    // rather than stretched, which would blur the edges over more than two pixels.
    draw();
    Viewport::instance().setFrameSize({600, 600});
    EXPECT_THAT(crossSection(), testing::MatchesRegex(R"(\.+\?{0,2}W{9,}\?{0,2}\.+)"));
}

TEST_F(TrueTypeLabel, EveryEffectAddsInk) {
    const auto inkOf = [&](TextStyle style) {
        scene().removeAllChildren();
        style.fontSize = 40;
        show("Hill", style);
        draw();
        // Ink is whatever is not black in the frame of 100 by 100.
        return 100 * 100 - countPixels(colorOf('K'));
    };
    const int plain = inkOf({});
    for (const TextStyle& style : std::initializer_list<TextStyle>{
             {.bold = true}, {.underline = true}, {.strikethrough = true}, {.glow = colorOf('Y')}}) {
        EXPECT_GT(inkOf(style), plain + 50);
    }
    // With no offset a hard shadow hides behind the letters, so the extra ink has to come from the
    // blur.
    EXPECT_GT(inkOf({.shadow = TextShadow{colorOf('B'), {0, 0}, 4}}),
              inkOf({.shadow = TextShadow{colorOf('B'), {0, 0}}}) + 50);
}

TEST_F(TrueTypeLabel, KeepsItsLettersWhenTheAtlasFillsUp) {
    show("Oak", {.fontSize = 40});
    const Image before = draw();
    for (float width = 1; width <= 3; ++width) {
        // Each outline width needs its own large glyphs, which crowds the atlas. The labels sit
        // far below the frame, so they cannot change the picture themselves.
        show("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", {.fontSize = 200, .outline = TextOutline{{}, width * 10}})
            ->setPositionY(-500);
    }
    draw();
    // More than one call shows that the glyphs no longer fit into a single batch; without it the
    // comparison would prove little.
    EXPECT_GT(drawCalls(), 1);
    EXPECT_TRUE(std::ranges::equal(draw().pixels(), before.pixels()));
}

}  // namespace
}  // namespace engine
