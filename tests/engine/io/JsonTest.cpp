/*
 * Pins down what the JSON reader refuses, how the getters fall back, and how text is written.
 * Parsing must use up the whole input as one value, and reports the offset where it failed; the
 * getters then never fail, but give the caller's fallback for a member that is absent, of another
 * type or out of range.
 */
#include "engine/io/Json.h"

#include <gtest/gtest.h>

namespace engine::json {
namespace {

TEST(Json, RefusesWhatIsNotOneValue) {
    for (const std::string text : {"", "{", "{} {}", "[1,]", "nope"}) EXPECT_FALSE(parse(text)) << text;
    EXPECT_FALSE(parseObject("[]"));
    // The three bytes are a UTF-8 byte order mark, which is skipped.
    EXPECT_TRUE(parseObject("\xEF\xBB\xBF{}"));

    ParseError error;
    EXPECT_FALSE(parse("[1 2]", &error));
    // Offsets count from 0: '[', '1' and the space come first, so the stray '2' is at 3.
    EXPECT_EQ(error.offset, 3u);
}

TEST(Json, ANulIsMalformedWhereverItIs) {
    // A reader that stopped at the NUL would take a value and drop whatever follows it unseen.
    using namespace std::string_literals;
    for (const std::string& text : {"{}\0"s, "{\"a\":1}\0<html>"s, "[1] \0 [2]"s, "\"a\0b\""s, "{\0}"s}) {
        EXPECT_FALSE(parse(text)) << testing::PrintToString(text);
    }

    ParseError error;
    EXPECT_FALSE(parseObject("{} \0{}"s, &error));
    EXPECT_EQ(error.offset, 3u);
}

TEST(Json, RefusesNestingThatCouldOverflowTheStack) {
    const auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(parse(nested(kMaxDepth)));
    EXPECT_FALSE(parse(nested(1'000'000)));
    // The escaped quote must not end the string, or the brackets after it would count.
    EXPECT_TRUE(parse(R"("\")" + nested(1000) + '"')) << "brackets in a string are not nesting";
}

TEST(Json, AMissingOrMistypedMemberIsTheFallback) {
    const auto root = parse(R"({"whole":3,"half":2.5,"huge":1e200,"wide":5000000000,"text":"7","list":[1,2]})");
    ASSERT_TRUE(root);

    EXPECT_EQ(getInt(*root, "half"), 2);
    EXPECT_EQ(getFloat(*root, "whole"), 3);
    EXPECT_EQ(getInt64(*root, "wide"), 5'000'000'000);
    // 5000000000 is past an int's 2147483647, and the text "7" is not converted.
    for (const char* name : {"huge", "wide", "text", "list", "absent"}) EXPECT_EQ(getInt(*root, name, -1), -1) << name;
    EXPECT_EQ(getFloat(*root, "huge", -1), -1);
    EXPECT_EQ(getString(*root, "whole", "none"), "none");
    EXPECT_EQ(getElements(*root, "list").size(), 2u);
    EXPECT_TRUE(getElements(*root, "text").empty());
    EXPECT_EQ(getInt(get(get(*root, "list"), "absent"), "deeper", -1), -1);
}

TEST(Json, WritesCompactEscapedText) {
    // Members keep the order they were read in: "b" stays before "a".
    EXPECT_EQ(toString(*parse(R"({ "b" : [1, 2], "a" : "x" })")), R"({"b":[1,2],"a":"x"})");
    EXPECT_EQ(quote("a\"b\\\n"), R"("a\"b\\\n")");
    EXPECT_EQ(quote({}), R"("")");
}

}  // namespace
}  // namespace engine::json
