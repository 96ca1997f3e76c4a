/*
 * Checks splitting, upper-casing, encoding and decoding of UTF-8 text. Cut-off sequences appear
 * beside well-formed ones, because damaged text must neither swallow its neighbours nor stop the
 * work.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/text/Utf8.h"

namespace platform {
namespace {

using Characters = std::vector<std::string_view>;

TEST(Utf8Test, SplitsTextIntoWholeCharacters) {
    struct Case {
        const char* name;
        std::string text;
        Characters characters;
    };
    // Bytes that form no whole character come out one at a time, so nothing of the text is lost.
    // The stray-byte literal is written in two parts because "b" would otherwise be read as
    // another hex digit.
    const Case cases[] = {
        {"ascii", "ab", {"a", "b"}},
        {"two-byte", "éa", {"é", "a"}},
        {"three-byte", "日本", {"日", "本"}},
        {"four-byte", "a😀", {"a", "😀"}},
        {"lone continuation byte",
         "a\x80"
         "b",
         {"a", "\x80", "b"}},
        {"cut-off sequence", "a\xE6\x97", {"a", "\xE6", "\x97"}},
        {"empty", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Utf8::Characters(c.text), c.characters);
    }
}

TEST(Utf8Test, UpperCaseCoversLatinAndCyrillicAndLeavesOtherCharacters) {
    struct Case {
        const char* text;
        const char* upper;
    };
    // The byte length may change: the dotless "ı" takes two bytes and its capital "I" one.
    // Characters without a mapping here, such as "ß" and "µ", and broken bytes pass through
    // unchanged.
    const Case cases[] = {
        {"play 1!", "PLAY 1!"}, {"àéîõüçñÿ", "ÀÉÎÕÜÇÑŸ"},   {"÷ßµ", "÷ßµ"}, {"ğışçöü", "ĞIŞÇÖÜ"},
        {"łńźżő", "ŁŃŹŻŐ"},     {"играть ёж", "ИГРАТЬ ЁЖ"}, {"ґєї", "ҐЄЇ"}, {"ÀÉ ИГРА", "ÀÉ ИГРА"},
        {"日本語", "日本語"},   {"a\xE6\x97", "A\xE6\x97"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Utf8::ToUpperInvariant(c.text), c.upper);
    }
}

TEST(Utf8Test, EncodeAndDecodeRoundTrip) {
    // The samples cover encodings of one, two, three and four bytes.
    for (char32_t c : {U'A', U'é', U'Ж', U'日', U'😀'}) {
        SCOPED_TRACE(static_cast<int>(c));
        EXPECT_EQ(Utf8::Decode(Utf8::Encode(c)), c);
    }
    // A sequence that ends too early decodes to the replacement character.
    EXPECT_EQ(Utf8::Decode("\xE6\x97"), U'\xFFFD');
}

}  // namespace
}  // namespace platform
