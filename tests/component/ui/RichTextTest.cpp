/*
 * Sets markup on one rich text control and checks the pieces it is broken into: their rows,
 * styles, sizes and reaction to taps. The fixture gives the control a width of 300, a font size of
 * 40 and 6 of line spacing, and the expected rows depend on these. Most tests go through rowsOf(),
 * which replaces the text and writes the new pieces out as one string; piece() and styleOf() then
 * look at single pieces by index.
 */
#include "UiFixtures.h"
#include "component/ui/richtext/RichText.h"
#include "component/ui/richtext/UIRichTextSimple.h"
#include "engine/text/Label.h"
#include "support/engine/Pictures.h"
#include "support/web/LoopbackServer.h"

namespace cc {
namespace {

using namespace ui_fixtures;

class Rich : public support::UiTest {
protected:
    Rich() { show("- {type: rich_text, name: text, size: [300, 400], font_size: 40, line_spacing: 6}", kArt); }

    static UIRichTextSimple& control() { return element<UIRichTextSimple>("text"); }
    static engine::Node& piece(int index) { return *control().getRichText()->getChildren().at(index); }
    static const engine::TextStyle& styleOf(int index) { return dynamic_cast<engine::Label&>(piece(index)).getStyle(); }

    /// The pieces as laid out, with "|" between rows and "@" for what is not text.
    static std::string rowsOf(const std::string& markup) {
        control().setString(markup);
        std::string rows;
        for (const engine::Node* node : control().getRichText()->getChildren()) {
            // A row is recognised by a piece at x = 0, so this works only while rows start at the
            // left edge.
            if (node->getPosition().x == 0 && !rows.empty()) rows += '|';
            const auto* label = dynamic_cast<const engine::Label*>(node);
            rows += label ? label->getString() : "@";
        }
        return rows;
    }
};

TEST_F(Rich, WrapsAroundAnInlinePictureOnASharedCentreLine) {
    EXPECT_EQ(rowsOf(R"(Match three <img src="red.png" width="70" height="90"/> to <b>clear</b> the whole meadow)"),
              "Match three @|to clear the whole|meadow");
    EXPECT_EQ(piece(0).getBoundingBox().centre().y, piece(1).getBoundingBox().centre().y);
    EXPECT_EQ(control().getRenderElementsRowCount(), 3);
    // The first row is as high as the picture, 90, the other two are as high as their text, and
    // each of the three adds its spacing of 6.
    EXPECT_EQ(control().getRealSize().height, 90 + 2 * piece(0).getContentSize().height + 3 * 6);
    draw();
    // The picture is a square of 40, stretched here to the 70 by 90 that the tag asks for.
    EXPECT_EQ(countPixels(kRed), 70 * 90);
}

TEST_F(Rich, BreaksRowsByItsRules) {
    // A word wider than the row stays whole on a row of its own, and a full stop or 's stays with
    // it. Unknown tags go but their text stays, while an unfinished tag is dropped. A clip with
    // action -1 and a web picture without attributes add no piece, yet the text behind them starts
    // a new row.
    const std::pair<std::string, std::string> cases[] = {
        {"Supercalifragilisticexpialidocious", "Supercalifragilisticexpialidocious"},
        {"A <i>Supercalifragilisticexpialidocious</i> day", "A |Supercalifragilisticexpialidocious|day"},
        {"Supercalifragilisticexpialidocious. Yes!", "Supercalifragilisticexpialidocious.|Yes!"},
        {"Supercalifragilisticexpialidocious's day", "Supercalifragilisticexpialidocious's|day"},
        {"one<br/>two\nthree", "one|two|three"},
        {"<b>a</b> <unknown>b</unknown> &amp; c", "a b & c"},
        {"kept <b>too</b> <oops", "kept too "},
        {R"(a<aniplayer name="lamp" action="-1"/>b<netImage/>c)", "a|b|c"},
        {R"(a<aniplayer name="lamp" action="1"/>b)", "a@b"},
        {"", ""},
    };
    for (const auto& [markup, rows] : cases) EXPECT_EQ(rowsOf(markup), rows) << markup;
}

TEST_F(Rich, NeverSplitsACharacter) {
    std::string text;
    for (int i = 0; i < 40; ++i) text += "é";
    std::string rows = rowsOf(text);
    // Unlike the long words above, a run of é does break, and the break falls between two whole
    // characters.
    EXPECT_THAT(rows, testing::HasSubstr("é|é"));
    std::erase(rows, '|');
    EXPECT_EQ(rows, text);
}

TEST_F(Rich, TheInnermostTagWins) {
    rowsOf(R"(<font color="#ff0000" size="20"><b>a<font color="#00ff00"><big>b</big></font></b></font>c)");
    EXPECT_EQ(styleOf(0).color, kRed);
    EXPECT_EQ(styleOf(1).color, kGreen);
    // The inner font tag gives no size, so the outer 20 still holds and the big tag makes it 25.
    EXPECT_EQ(styleOf(1).fontSize, 25);
    EXPECT_TRUE(styleOf(1).bold);
    EXPECT_EQ(styleOf(2).fontSize, 40);
    EXPECT_FALSE(styleOf(2).bold);
}

TEST_F(Rich, ATapOnALinkOpensIt) {
    std::string opened;
    control().getRichText()->setOpenUrlHandler([&](const std::string& url) { opened += url; });
    rowsOf(R"(See <a href="https://example.com">this</a>)");
    // Both pieces are tapped, the plain "See " and the link. The handler appends, so a second
    // opening would show in the text.
    for (int index : {0, 1}) tap(piece(index).convertToWorldSpace(piece(index).getContentSize().centre()));
    EXPECT_EQ(opened, "https://example.com");
}

TEST_F(Rich, ANewTextLeavesTheControlWhereItWasPut) {
    control().setPosition({5, 5});
    control().setString("kept");
    // With true, the text is not kept: getString() goes on giving the one set before.
    control().setString("passing", true);
    EXPECT_EQ(control().getPosition(), engine::Vec2(5, 5));
    EXPECT_EQ(control().getString(), "kept");
}

TEST_F(Rich, UnwrappedTextCountsAsOneRow) {
    auto* text =
        UIRichTextSimple::create("a long line that would have wrapped<br/>b", engine::Rect{0, 0, 50, 50}, true, 7.f);
    // Without wrapping, even the br tag does not add to the count, and the spacing of 7 is added
    // to the height once.
    EXPECT_EQ(text->getRenderElementsRowCount(), 1);
    EXPECT_GT(text->getRealSize().width, 50);
    EXPECT_EQ(text->getRealSize().height, text->getRichText()->getContentSize().height + 7);
}

TEST_F(Rich, APictureFromTheWebTakesItsOwnSizeOnArrival) {
    support::LoopbackServer server;
    // The picture is three cells of 20 in a row, so the width goes from the 40 of red.png to 60
    // when it arrives.
    server.answer("/face.png", {support::pictureFrom({"GGG"}, 20).encodePng()});
    rowsOf(R"(<netImage default="red.png" url=")" + server.url("/face.png") + R"("/>)");
    EXPECT_EQ(control().getRealSize().width, 40);
    EXPECT_TRUE(waitUntil([] { return control().getRealSize().width == 60; }));
}

}  // namespace
}  // namespace cc
