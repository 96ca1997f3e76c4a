/*
 * Checks format strings whose items name an argument by index, with an optional width and number
 * format. Arguments of mixed kinds are passed directly or as a list of FormatArg. A string that
 * can't be read in full, or that asks for an absent argument, comes back exactly as given with one
 * error logged, never half filled in.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "platform/text/TextFormat.h"

namespace platform {
namespace {

TEST(TextFormat, FormatsItemsWithIndexAlignmentAndFormat) {
    EXPECT_EQ(TextFormat::Format("{0}", 5), "5");
    EXPECT_EQ(TextFormat::Format("{0} and {1}", 1, "two"), "1 and two");
    EXPECT_EQ(TextFormat::Format("{1:D2}:{0:D2}", 5, 7), "07:05");
    EXPECT_EQ(TextFormat::Format("{0}{0}", 1), "11");
    // A positive width pads on the left, a negative one on the right. It is a minimum: "long" in a
    // width of 2 is not cut.
    EXPECT_EQ(TextFormat::Format("[{0,5}]", 42), "[   42]");
    EXPECT_EQ(TextFormat::Format("[{0,-5}]", 42), "[42   ]");
    // Spaces around the width are ignored. 2.25 is formatted first, to "2.3", and then padded to
    // four characters.
    EXPECT_EQ(TextFormat::Format("[{0 , 4 :0.0}]", 2.25), "[ 2.3]");
    EXPECT_EQ(TextFormat::Format("[{0,2}]", "long"), "[long]");
    EXPECT_EQ(TextFormat::Format("{0:#,0} coins", 1234), "1,234 coins");
    EXPECT_EQ(TextFormat::Format("{0:N0}", std::int64_t{1234567890123}), "1,234,567,890,123");
    EXPECT_EQ(TextFormat::Format("no items"), "no items");
}

TEST(TextFormat, ArgumentsOfEachKind) {
    std::string text = "text";
    EXPECT_EQ(TextFormat::Format("{0} {1} {2} {3} {4} {5}", 1, std::int64_t{-2}, 1.5f, 0.1, text,
                                 std::string_view("view")),
              "1 -2 1.5 0.1 text view");
    EXPECT_EQ(TextFormat::Format("{0}/{1}", true, false), "True/False");
    // Text and bools ignore the format.
    EXPECT_EQ(TextFormat::Format("{0:D3}{1:F2}", "ab", true), "abTrue");
    const std::vector<FormatArg> args{3, "x"};
    EXPECT_EQ(TextFormat::FormatList("{1}{0}", args), "x3");
}

TEST(TextFormat, DoubledBracesAreLiteral) {
    EXPECT_EQ(TextFormat::Format("{{{0}}}", 3), "{3}");
    EXPECT_EQ(TextFormat::Format("{{0}}", 3), "{0}");
    // Inside an item a doubled brace stands for one as well, so the number format is 0'}' and the
    // quoted brace is printed after the digit.
    EXPECT_EQ(TextFormat::Format("{0:0'}}'}", 3), "3}");
}

TEST(TextFormat, MalformedFormatsLogAndComeBackUnformatted) {
    Log::SetEchoEnabled(false);
    // "{1}" and "{1000000}" are well formed but point past the single argument; the others break
    // the syntax. "{0:0}x{" starts with a good item, which must not show in the result once the
    // stray brace is met.
    const char* formats[] = {"{1}",   "{0",     "0}",    "{a}",     "{}",        "{0,}", "{ 0}",
                             "{0:{}", "{0:{a}", "{0,-}", "{0:0}x{", "{1000000}", "{0;5}"};
    for (const char* format : formats) {
        SCOPED_TRACE(format);
        // A new capture for each format, so the single line counted below belongs to this format
        // alone.
        LogCapture capture;
        EXPECT_EQ(TextFormat::Format(format, 5), format);
        ASSERT_EQ(capture.Lines().size(), 1u);
        EXPECT_EQ(capture.Lines()[0].type, LogType::Error);
    }
    LogCapture capture;
    // With no arguments at all, even index 0 is out of range.
    EXPECT_EQ(TextFormat::Format("needs {0}"), "needs {0}");
    EXPECT_TRUE(capture.Contains("needs {0}"));
    Log::SetEchoEnabled(true);
}

}  // namespace
}  // namespace platform
