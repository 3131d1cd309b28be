/*
 * Expands short YAML texts through Definitions and compares the outcome, written on one line by
 * show, or the message caught by mistakeOf. The texts are parsed under the name a.yaml, which the
 * messages carry. Keys become known by being asked for, which the last test relies on.
 */
#include "pack/source/Definitions.h"

#include <gtest/gtest.h>

#include "pack/source/Yaml.h"

namespace {

pack::Value expand(const std::string& yaml) {
    return pack::Definitions().expandFile(pack::parseYaml(yaml, {"a.yaml"}));
}

std::string show(const pack::Value& value) {
    if (value.isScalar()) return value.text();
    std::string text;
    const auto add = [&text](const std::string& part) { text += (text.empty() ? "" : ", ") + part; };
    if (value.isMap()) {
        for (const auto& [key, entry] : value.entries()) add(key.text() + ": " + show(entry));
        return "{" + text + "}";
    }
    for (const auto& item : value.items()) add(show(item));
    return "[" + text + "]";
}

// Gives an empty text when the work succeeds. An exception of another kind passes through and
// fails the test.
std::string mistakeOf(const std::function<void()>& work) {
    try {
        work();
        return "";
    } catch (const pack::Mistake& mistake) {
        return mistake.what();
    }
}

TEST(Definitions, VariablesAndExpressionsAreFilledIn) {
    const std::pair<std::string, std::string> cases[] = {
        {"img/$n.png", "img/3.png"},
        {"dead_$(n:02)_x", "dead_03_x"},
        {"$(1 + n * 2 - 4 / 8)", "6.5"},
        {"$(10 - n - 2) $(-(n + 1) % 3)", "5 -1"},
        {"$hue.dark and $(hue['dark'])", "#102030 and #102030"},
        {"$sizes", "[10, 20]"},
        {"$(sizes[n - 2] + count(sizes))", "22"},
        {"$(if(n > 2 and not n == 4, 'many', 'few'))", "many"},
        {"$(lighter(hue.dark, 1)) $(mix('#000', '#fff', .2))", "#ffffff #333333"},
        {"$(round(100 * sin(30)))", "50"},
        {"$ 5, $5 or $$n", "$ 5, $5 or $n"},
    };
    // With n as 3: 1 + 6 - 0.5 is 6.5, 10 - 3 - 2 is worked from the left, and -(n + 1) % 3 gives
    // -1, not 2. The index n - 2 = 1 picks the second size, so 20 + 2 is 22. Mixing .2 of white
    // into black gives 51, which is hex 33, and sin takes degrees.
    for (const auto& [written, expected] : cases) {
        const auto file = expand("define: {n: 3, sizes: [10, 20], hue: {dark: '#102030'}}\nit: \"" + written + '"');
        EXPECT_EQ(show(file["it"]), expected) << written;
    }
}

TEST(Definitions, TemplatesTakeArgumentsAndWhatIsLeftOverIsLaidOnTop) {
    const auto file = expand(R"(
templates:
  box(w, h=$(w / 2)): {size: [$w, $h], look: {fill: cream, edge: wood}, children: [shadow]}
  hidden: {visible: false}
  pair(name): [{use: box, w: 2, name: $name}, spacer]
plain: {use: box, w: 80}
changed: {use: [box, hidden], w: 8, h: 1, look: {fill: gold}, children+: [star]}
list: [first, {use: pair, name: a}]
)");
    // No h is given, so its default is 80 / 2 = 40.
    EXPECT_EQ(show(file["plain"]), "{size: [80, 40], look: {fill: cream, edge: wood}, children: [shadow]}");
    // The look given at the use replaces fill and keeps edge, while the plus sign adds star to the
    // children instead of replacing them.
    EXPECT_EQ(show(file["changed"]),
              "{size: [8, 1], look: {fill: gold, edge: wood}, children: [shadow, star], visible: false}");
    // The template gives a list of two, which is spliced into the outer one: 1 + 2 = 3 items.
    ASSERT_EQ(file["list"].items().size(), 3u);
    EXPECT_EQ(file["list"].items()[1]["name"].text(), "a");
}

TEST(Definitions, LoopsAndConditionsWorkInListsAndMaps) {
    const auto file = expand(R"(
define: {rows: [{id: a}, {id: b}]}
list:
  - each n in 1..3 9:
      - if n != 2: star$n
  - each row at i in $rows: $i$row.id
  - each n in 1..0: never
map:
  each side in left right: {$side: 1}
  if count(rows) == 2: {both: 2}
)");
    // The range 1..3 and the 9 give 1, 2, 3 and 9, of which 2 is left out. The index i starts at
    // 0, and 1..0 is empty.
    EXPECT_EQ(show(file), "{list: [star1, star3, star9, 0a, 1b], map: {left: 1, right: 1, both: 2}}");
}

TEST(Definitions, MistakesNameTheirLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"a: 1\nb: [1, 2\nc: 3", "a.yaml:3: end of sequence flow not found"},
        {"a: 1\na: 2", "a.yaml:2: \"a\" is given twice"},
        {"\na: $gap", "a.yaml:2: unknown variable \"gap\""},
        {"a: $(1 +)", "a.yaml:1: expected a value after \"(1 +\""},
        {"a: $(1 / 0)", "a.yaml:1: \"(1 / 0)\" is not a number"},
        {"a: {use: box}", "a.yaml:1: unknown template \"box\""},
        {"templates:\n  box(w): [$w]\na: {use: box}", "a.yaml:3: \"w\" is missing"},
        {"templates:\n  box: [$w]\na: {use: box}", "a.yaml:2: unknown variable \"w\" (used at a.yaml:3)"},
        {"templates:\n  box: {use: box}\na: {use: box}",
         "a.yaml:2: this template uses itself without end (used at a.yaml:3)"},
        {"each n of 1..2: {}", "a.yaml:1: expected a loop such as \"n in 1..6\", found \"n of 1..2\""},
    };
    for (const auto& example : cases) EXPECT_EQ(mistakeOf([&] { expand(example.first); }), example.second);
}

TEST(Value, SaysWhatItExpectedAndFindsKeysThatNobodyAskedFor) {
    const auto file = expand("size: 2.5\ntint: '#fc08'\ninner:\n  - {known: 1,\n     knwon: 2}");
    EXPECT_EQ(mistakeOf([&] { file["size"].integer(); }), "a.yaml:1: expected a whole number, found \"2.5\"");
    EXPECT_EQ(mistakeOf([&] { file["tint"].colour(); }),
              "a.yaml:2: expected a colour such as \"#ffcc00\", found \"#fc08\"");
    EXPECT_EQ(mistakeOf([&] { file["name"].text(); }), "a.yaml:1: \"name\" is missing");
    // The 7 is for a missing key. Asking for known here also keeps rejectUnknownKeys from naming
    // it below, so the check for unknown keys comes after the reading.
    EXPECT_EQ(file["inner"].items()[0]["known"].integer(7), 1);
    EXPECT_EQ(mistakeOf([&] { file.rejectUnknownKeys(); }), "a.yaml:5: unknown key \"knwon\"");
}

}  // namespace
