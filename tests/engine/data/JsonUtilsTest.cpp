/*
 * Pins down the text form in which records are stored and how it is read back. Writers turn one
 * key and value into a fragment, CloseRecord puts braces round the joined fragments, and Parse
 * turns the text into a json map from which the readers take one key at a time. Values are stored
 * as quoted text, numbers and booleans too, so the readers are tested mainly on which text they
 * accept and when they fall back to the caller's default.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/data/JsonUtils.h"

namespace PlexaRunnerEngine {
namespace {

using nlohmann::json;

// The writer runs while the table is being built, so a row already holds its output and the loop
// only compares.
struct FragmentCase {
    const char* name;
    std::string fragment;
    std::string expected;
};

TEST(JsonUtils, WritersProduceTheStoredForms) {
    // The last argument asks for a trailing comma. An empty value or key drops the whole fragment,
    // comma included, so a record never gets a stray separator. Floats keep seven significant
    // digits: 1/3 becomes 0.3333333, and 12345678 needs eight digits, so it turns into
    // 1.234568E+07. Small values switch to an exponent between 0.0001 and 0.00001.
    const FragmentCase cases[] = {
        {"text", JsonUtils::SerializeStringParam("name", "Shield", false), R"("name":"Shield")"},
        {"empty text", JsonUtils::SerializeStringParam("name", "", true), ""},
        {"empty key", JsonUtils::SerializeIntParam("", 3, true), ""},
        {"int with comma", JsonUtils::SerializeIntParam("qty", 120, true), R"("qty":"120",)"},
        {"negative int", JsonUtils::SerializeIntParam("qty", -7, false), R"("qty":"-7")"},
        {"bool", JsonUtils::SerializeBoolParam("msc", true, false), R"("msc":"True")"},
        {"float 0.1", JsonUtils::SerializeFloatParam("f", 0.1f, false), R"("f":"0.1")"},
        {"float 2.0", JsonUtils::SerializeFloatParam("f", 2.0f, false), R"("f":"2")"},
        {"float 1/3", JsonUtils::SerializeFloatParam("f", 1.f / 3.f, false), R"("f":"0.3333333")"},
        {"float 0.0001", JsonUtils::SerializeFloatParam("f", 0.0001f, false), R"("f":"0.0001")"},
        {"float 0.00001", JsonUtils::SerializeFloatParam("f", 0.00001f, false), R"("f":"1E-05")"},
        {"float 1234567", JsonUtils::SerializeFloatParam("f", 1234567.f, false),
         R"("f":"1234567")"},
        {"float 12345678", JsonUtils::SerializeFloatParam("f", 12345678.f, false),
         R"("f":"1.234568E+07")"},
        {"text list keeps an empty first element only",
         JsonUtils::SerializeStringListParam("team", {"", "Pyrokin", "", "Dashrex"}, false),
         R"("team":["","Pyrokin","Dashrex"])"},
        {"empty text list",
         JsonUtils::SerializeStringListParam("team", std::vector<std::string>{}, true), ""},
        {"no text list",
         JsonUtils::SerializeStringListParam("team", std::optional<std::vector<std::string>>{},
                                             true),
         ""},
        {"int list", JsonUtils::SerializeIntListParam("valid_enemies", {0, 2}, false),
         R"("valid_enemies":["0","2"])"},
        {"bool list",
         JsonUtils::SerializeBoolListParam("unlockedstars", {true, false, true}, false),
         R"("unlockedstars":["True","False","True"])"},
        {"float list", JsonUtils::SerializeFloatListParam("f", {1.5f, 2.f, 0.25f}, false),
         R"("f":["1.5","2","0.25"])"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.fragment, c.expected) << c.name;
}

// Callers can ask for a comma after each field, even when a later one may come out empty, because
// closing the record removes the one left at the end. The comma between the two fields stays.
TEST(JsonUtils, CloseRecordCutsOnlyAFinalComma) {
    EXPECT_EQ(JsonUtils::CloseRecord(R"("type":"3","qty":"120",)"), R"({"type":"3","qty":"120"})");
    EXPECT_EQ(JsonUtils::CloseRecord(R"("qty":"120")"), R"({"qty":"120"})");
    EXPECT_EQ(JsonUtils::CloseRecord(""), "{}");
}

// A player's text must never break the saved record.
TEST(JsonUtils, TextWithQuotesBackslashesAndControlsRoundTrips) {
    // The length 8 is needed for the text with a nul inside: built from the bare literal, the
    // string would stop after "nul" and the case would test nothing.
    const std::string values[] = {
        R"(say "hi")",
        R"(C:\path\)",
        "tab\there\nnew line",
        std::string("nul\0byte", 8),
        "\x01\x1f",
        "emoji \xF0\x9F\x98\x80 and \xC3\xA9",
    };
    for (const auto& value : values) {
        // The writer gives a bare field, so the braces are added here to make text that can be
        // parsed.
        std::string text = "{" + JsonUtils::SerializeStringParam("name", value, false) + "}";
        json map = JsonUtils::Parse(text);
        ASSERT_TRUE(map.is_object()) << text;
        EXPECT_EQ(JsonUtils::DeserializeStringParam("name", map, std::nullopt), value) << text;
    }
}

TEST(JsonUtils, BytesThatAreNotUtf8AreReplacedSoTheRecordStillReads) {
    // 0xFF can't occur in UTF-8, and 0xC3 opens a two-byte character that the end of the text cuts
    // short. The literal is split because a hex escape takes in each hex digit that follows, and
    // "b" is one.
    std::string text = "{" +
                       JsonUtils::SerializeStringParam("name",
                                                       "a\xFF"
                                                       "b\xC3",
                                                       false) +
                       "}";
    json map = JsonUtils::Parse(text);
    ASSERT_TRUE(map.is_object()) << text;
    // Each bad byte turns into U+FFFD, which is EF BF BD in UTF-8, and the letters around it stay.
    EXPECT_EQ(JsonUtils::DeserializeStringParam("name", map, std::nullopt),
              "a\xEF\xBF\xBD"
              "b\xEF\xBF\xBD");
}

// One map is read three ways, so a row shows where the int, float and bool readers part.
struct ScalarCase {
    const char* map;
    int intValue;
    float floatValue;
    bool boolValue;
};

// Defaults are 42, -1 and true, so a value that reads as the default is easy to see.
TEST(JsonUtils, ScalarReadersAcceptOnlyTextThatParses) {
    // Bare JSON numbers, booleans and null give the default, even 120 for the int reader. Spaces
    // around the text are ignored. The int reader refuses fractions, exponents, group commas and
    // 2147483648, which is one above the largest 32-bit int, while the float reader takes all
    // four.
    const ScalarCase cases[] = {
        {R"({})", 42, -1.f, true},
        {R"({"v":120})", 42, -1.f, true},
        {R"({"v":true})", 42, -1.f, true},
        {R"({"v":null})", 42, -1.f, true},
        {R"({"v":"120"})", 120, 120.f, true},
        {R"({"v":" 7 "})", 7, 7.f, true},
        {R"({"v":"-3"})", -3, -3.f, true},
        {R"({"v":"1.0"})", 42, 1.f, true},
        {R"({"v":"1e3"})", 42, 1000.f, true},
        {R"({"v":"2147483648"})", 42, 2147483648.f, true},
        {R"({"v":"1,234.5"})", 42, 1234.5f, true},
        {R"({"v":""})", 42, -1.f, true},
        {R"({"v":"x"})", 42, -1.f, true},
        {R"({"v":"true"})", 42, -1.f, true},
        {R"({"v":"false"})", 42, -1.f, false},
        {R"({"v":" FALSE "})", 42, -1.f, false},
    };
    for (const auto& c : cases) {
        json map = JsonUtils::Parse(c.map);
        EXPECT_EQ(JsonUtils::DeserializeIntParam("v", map, 42), c.intValue) << c.map;
        EXPECT_FLOAT_EQ(JsonUtils::DeserializeFloatParam("v", map, -1.f), c.floatValue) << c.map;
        EXPECT_EQ(JsonUtils::DeserializeBoolParam("v", map, true), c.boolValue) << c.map;
    }
}

// The default is false here, so a true result must come from the text. The table above defaults to
// true and can't show that.
TEST(JsonUtils, BooleanTextReadsInAnyCase) {
    json map = JsonUtils::Parse(R"({"a":"true","b":"True","c":"tRuE"})");
    for (const char* key : {"a", "b", "c"})
        EXPECT_TRUE(JsonUtils::DeserializeBoolParam(key, map, false));
}

// Callers can tell three outcomes apart: the text, none for a key that holds something else, and
// the default for a missing key. A null value counts as present.
TEST(JsonUtils, TextReaderGivesNoneForOtherKindsAndTheDefaultOnlyWhenMissing) {
    json map = JsonUtils::Parse(R"({"n":5,"b":false,"m":{},"l":[],"z":null,"t":"ok"})");
    for (const char* key : {"n", "b", "m", "l", "z"})
        EXPECT_EQ(JsonUtils::DeserializeStringParam(key, map, "default"), std::nullopt) << key;
    EXPECT_EQ(JsonUtils::DeserializeStringParam("t", map, "default"), "ok");
    EXPECT_EQ(JsonUtils::DeserializeStringParam("missing", map, "default"), "default");
    // An empty key, or a json value that is not a map, counts as missing.
    EXPECT_EQ(JsonUtils::DeserializeStringParam("", map, "default"), "default");
    EXPECT_EQ(JsonUtils::DeserializeStringParam("t", json(), "default"), "default");
}

// Int and text lists drop what they can't read, so later elements move up: "1", "x", "3", 4 gives
// 1 and 3. Float and bool lists put 0 or false in its place, so positions still match the stored
// array.
TEST(JsonUtils, ListReadersSkipOrFillBadElements) {
    json map = JsonUtils::Parse(
        R"({"i":["1","x","3",4],"f":["1.5","x"],"b":["True","maybe"],"s":["a",1,"b"],"o":"x"})");
    EXPECT_EQ(JsonUtils::DeserializeIntListParam("i", map, std::nullopt), (std::vector<int>{1, 3}));
    EXPECT_EQ(JsonUtils::DeserializeFloatListParam("f", map, std::nullopt),
              (std::vector<float>{1.5f, 0.f}));
    EXPECT_EQ(JsonUtils::DeserializeBoolListParam("b", map, std::nullopt),
              (std::vector<bool>{true, false}));
    EXPECT_EQ(JsonUtils::DeserializeStringListParam("s", map, std::nullopt),
              (std::vector<std::string>{"a", "b"}));
    // Present but not an array: a list all the same, with nothing added.
    EXPECT_EQ(JsonUtils::DeserializeIntListParam("o", map, std::nullopt), std::vector<int>{});
    EXPECT_EQ(JsonUtils::DeserializeIntListParam("o", map, std::vector<int>{9}),
              std::vector<int>{9});
    // Missing: the default as it is, none included.
    EXPECT_EQ(JsonUtils::DeserializeIntListParam("missing", map, std::nullopt), std::nullopt);
    // Present: appended to the default.
    EXPECT_EQ(JsonUtils::DeserializeIntListParam("i", map, std::vector<int>{0}),
              (std::vector<int>{0, 1, 3}));
}

TEST(JsonUtils, PlainRecordMapUnwrapsItsOwnTagOnly) {
    json bare = JsonUtils::Parse(R"({"qty":"1"})");
    json wrapped = JsonUtils::Parse(R"({"win_cond":{"qty":"2"}})");
    // Addresses are compared because the result points into the map passed in and is no copy, so
    // it is good only as long as that map lives.
    EXPECT_EQ(JsonUtils::PlainRecordMap("win_cond", bare), &bare);
    EXPECT_EQ(JsonUtils::PlainRecordMap("win_cond", wrapped), &wrapped["win_cond"]);
    // A tag that holds text or an empty map gives null and does not fall back to the outer map.
    for (const char* text : {R"({})", R"({"win_cond":"x"})", R"({"win_cond":{}})", "[1]", "nope"})
        EXPECT_EQ(JsonUtils::PlainRecordMap("win_cond", JsonUtils::Parse(text)), nullptr) << text;
}

TEST(JsonUtils, ParseKeepsTheLastOfRepeatedKeysAndGivesNoMapForBrokenText) {
    EXPECT_EQ(JsonUtils::Parse(R"({"a":"1","a":"2"})")["a"], "2");
    // Broken text gives a value that is not a map and throws nothing, so callers must check
    // is_object before they rely on the result.
    for (const char* text : {"", "{", R"({"a":)", "not json", "{'a':1}"})
        EXPECT_FALSE(JsonUtils::Parse(text).is_object()) << text;
}

}  // namespace
}  // namespace PlexaRunnerEngine
