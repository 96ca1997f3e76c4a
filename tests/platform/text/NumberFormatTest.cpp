/*
 * Pins down how numbers become text and how text becomes numbers, mostly by tables of input and
 * expected result. The formatting tables pass through one templated helper, once per number type,
 * because the type decides how many digits the general format keeps. The parsing tables compare
 * optionals, an empty one meaning that the text was refused. The last test joins both directions
 * by parsing what was just formatted.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "platform/log/Log.h"
#include "platform/text/NumberFormat.h"

namespace platform {
namespace {

// One table holds one number type, so a value can't slip into the formatting of another, such as a
// float being shown with a double's digits.
template <class T>
struct Case {
    T value;
    const char* format;
    const char* expected;
};

// Callers have to name T, since it can't be deduced from nested braces.
template <class T>
void ExpectFormats(std::initializer_list<Case<T>> cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " as \"" << c.format << "\"");
        EXPECT_EQ(NumberFormat::Format(c.value, c.format), c.expected);
    }
}

TEST(NumberFormat, IntegerStandardFormats) {
    // The number after D is a minimum of digits, without the sign: -5 as D3 is "-005", while 123
    // as D2 keeps all three. N and F show two decimals unless told otherwise, and P multiplies by
    // 100 first. G3 keeps three significant digits of 123456, giving 1.23 with exponent 5.
    ExpectFormats<int>({
        {1234567, "D", "1234567"},
        {5, "D2", "05"},
        {-5, "D3", "-005"},
        {123, "D2", "123"},
        {0, "d", "0"},
        {INT_MIN, "", "-2147483648"},
        {1234567, "N0", "1,234,567"},
        {1234, "N", "1,234.00"},
        {-1234, "N0", "-1,234"},
        {123, "N0", "123"},
        {42, "F2", "42.00"},
        {42, "F0", "42"},
        {42, "F", "42.00"},
        {1000, "G", "1000"},
        {1000, "", "1000"},
        {123456, "G3", "1.23E+05"},
        {1, "P0", "100 %"},
        {-1, "P1", "-100.0 %"},
    });
    // INT64_MIN has no positive counterpart in its type, so its digits can't be obtained by plain
    // negation.
    ExpectFormats<std::int64_t>({
        {INT64_MIN, "", "-9223372036854775808"},
        {1234567890123, "N0", "1,234,567,890,123"},
        {-7, "D4", "-0007"},
    });
}

TEST(NumberFormat, FloatGeneralFormatUsesSevenDigits) {
    // The exponent form starts when the exponent reaches the digit count or falls below -4:
    // 1234567 has exponent 6 and stays plain, 1e7 has 7 and does not; 0.0001 stays plain, 1e-5
    // does not. The case of the format letter carries over to the "e". Negative zero prints
    // without its sign. G9 reveals digits that the default seven round away.
    ExpectFormats<float>({
        {0.1f, "", "0.1"},
        {1.f / 3.f, "", "0.3333333"},
        {2.f / 3.f, "G", "0.6666667"},
        {1e7f, "", "1E+07"},
        {1e7f, "g", "1e+07"},
        {1234567.f, "", "1234567"},
        {12345678.f, "", "1.234568E+07"},
        {123456.7f, "", "123456.7"},
        {100.f, "", "100"},
        {-1.5f, "", "-1.5"},
        {0.0001f, "", "0.0001"},
        {1e-5f, "", "1E-05"},
        {1.5e-10f, "", "1.5E-10"},
        {3e38f, "", "3E+38"},
        {-0.f, "", "0"},
        {0.1f, "G9", "0.100000001"},
        {1234.5678f, "G5", "1234.6"},
    });
}

TEST(NumberFormat, DoubleGeneralFormatUsesFifteenDigits) {
    // 0.1 + 0.2 is slightly above 0.3 in binary, and fifteen digits hide that, while G17 shows
    // such a remainder for 0.1. The limit moves with the digit count: exponent 14 is still plain,
    // 1e15 is not.
    ExpectFormats<double>({
        {0.1, "", "0.1"},
        {1.0 / 3.0, "", "0.333333333333333"},
        {0.1 + 0.2, "", "0.3"},
        {123456789012345.0, "", "123456789012345"},
        {1e15, "", "1E+15"},
        {1e-5, "", "1E-05"},
        {1e100, "", "1E+100"},
        {0.1, "G17", "0.10000000000000001"},
    });
}

TEST(NumberFormat, FixedFormatsRoundHalfAwayFromZero) {
    // 2.5 is an exact tie and must give 3; rounding half to even would give 2.
    ExpectFormats<float>({
        {2.5f, "F0", "3"},
        {3.14159f, "F2", "3.14"},
        {1234.5f, "N2", "1,234.50"},
        {123456.7f, "F2", "123456.70"},
        {0.5f, "P0", "50 %"},
        {0.123f, "P", "12.30 %"},
        {-0.5f, "P1", "-50.0 %"},
    });
    // Rounding can carry into a new digit, so grouping has to follow it: 999999.5 becomes 1000000
    // and then "1,000,000".
    ExpectFormats<double>({
        {0.5, "F0", "1"},
        {1.5, "F0", "2"},
        {-1.5, "F0", "-2"},
        // Rounded at 15 digits first, so the binary value just below the half still rounds up.
        {1.005, "F2", "1.01"},
        {2.675, "F2", "2.68"},
        {999.999, "F2", "1000.00"},
        {999999.5, "N0", "1,000,000"},
        {1234567.891, "N2", "1,234,567.89"},
        {0.004, "N2", "0.00"},
        // A negative value that rounds to zero loses its sign.
        {-0.4, "F0", "0"},
        {-0.001, "N2", "0.00"},
    });
}

TEST(NumberFormat, CustomFormats) {
    // A "0" always prints a digit, a "#" only a significant one, so zero is empty under "##,#" but
    // "0" under "#,0". Commas after the last digit place divide by a thousand each: 1500000 under
    // two of them is 1.5, shown as "2". Digits beyond the places come out at the first place,
    // hence "123-45" for 12345 under "00-00". The minus sign goes before any leading literal, as
    // in "-$5".
    ExpectFormats<int>({
        {1234567, "##,#", "1,234,567"},
        {0, "##,#", ""},
        {0, "#,0", "0"},
        {1234567, "#,0", "1,234,567"},
        {123, "#,0", "123"},
        {5, "00", "05"},
        {-5, "00", "-05"},
        {123, "0000", "0123"},
        {12345, "0", "12345"},
        {12345, "#", "12345"},
        {12345, "00-00", "123-45"},
        {1234, "0.00", "1234.00"},
        {5, "0.##", "5"},
        {1500000, "#,##0,,", "2"},
        {1234567890, "#,##0,,", "1,235"},
        {1234, "#,#,,", ""},
        {5, "0 'pts'", "5 pts"},
        {5, "\\#0", "#5"},
        {-5, "$0", "-$5"},
        {7, "~0", "~7"},
        {5, "abc", "abc"},
    });
    // With "#" before the point a zero whole part disappears, leaving ".5". The percent sign
    // multiplies by 100, so 0.25 under "0%" is "25%". The sign is dropped once nothing but zeros
    // remain, as for -0.001 under "0.00".
    ExpectFormats<double>({
        {5.5, "0.##", "5.5"},
        {0.5, "#.##", ".5"},
        {0.0, "#.##", ""},
        {0.0, "0.0#", "0.0"},
        {1.005, "0.00", "1.01"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {0.125, "0.00", "0.13"},
        {-0.001, "0.00", "0.00"},
        {0.25, "0%", "25%"},
        {1234.5678, "#,##0.0", "1,234.6"},
        {0.5, "00.000", "00.500"},
    });
    // A float brings only its seven digits to a custom format, and the places after them are
    // filled with zeros rather than with binary remainders.
    ExpectFormats<float>({
        {1.f / 3.f, "0.0000000000", "0.3333333000"},
        {12.345f, "0.0", "12.3"},
    });
}

TEST(NumberFormat, NonFiniteValuesUseTheirSymbols) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    // The format plays no part here: neither "F2" nor "0.0" changes the symbol.
    ExpectFormats<float>({{kInf, "", "Infinity"}, {-kInf, "F2", "-Infinity"}, {NAN, "0.0", "NaN"}});
}

TEST(NumberFormat, UnsupportedStandardFormatsLogAndUseGeneral) {
    Log::SetEchoEnabled(false);
    LogCapture capture;
    // D doesn't apply to a float, nor X to an int in this formatter. Each call logs once and still
    // returns the general form, which makes the count of two below.
    EXPECT_EQ(NumberFormat::Format(1.5f, "D2"), "1.5");
    EXPECT_EQ(NumberFormat::Format(255, "X"), "255");
    EXPECT_EQ(capture.Count("[NumberFormat]"), 2);
    // The setting belongs to no object, so it has to be put back by hand. The checks above are
    // EXPECTs, which let the test run on to this line even when they fail.
    Log::SetEchoEnabled(true);
}

TEST(NumberFormat, ParsesIntegers) {
    struct IntCase {
        const char* text;
        std::optional<int> expected;
    };
    // White space around the number and a single sign are accepted, and leading zeros don't mean
    // octal. Anything left over after the digits refuses the whole text, so "12a" is not 12. Both
    // int limits parse, and one step past either of them gives nothing instead of a wrapped value.
    const IntCase cases[] = {
        {"42", 42},
        {" -17 ", -17},
        {"+5", 5},
        {"007", 7},
        {"\t9\n", 9},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"-", std::nullopt},
        {"1,000", std::nullopt},
        {"12a", std::nullopt},
        {"1.0", std::nullopt},
        {"0x10", std::nullopt},
        {"1 2", std::nullopt},
        {"--1", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NumberFormat::TryParseInt(c.text), c.expected);
    }
    EXPECT_EQ(NumberFormat::TryParseLong("9223372036854775807"), INT64_MAX);
    EXPECT_EQ(NumberFormat::TryParseLong("-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(NumberFormat::TryParseLong("9223372036854775808"), std::nullopt);
    // Twenty nines exceed even an unsigned 64-bit integer, so looking for a flipped sign
    // afterwards would not be a reliable test for overflow.
    EXPECT_EQ(NumberFormat::TryParseLong("99999999999999999999"), std::nullopt);
}

TEST(NumberFormat, ParsesFloatingPoint) {
    struct DoubleCase {
        const char* text;
        std::optional<double> expected;
    };
    // Too small and too large are treated differently: 1e-400 becomes zero, 1e309 is refused. That
    // holds for exponents that don't fit an int either, as in "1e99999999999". A digit is needed
    // on at least one side of the point and after an "e". "inf" and hexadecimal, both known to
    // strtod, are refused, while the spelled-out "Infinity" is a value.
    const DoubleCase cases[] = {
        {"3.5", 3.5},
        {" -0.25 ", -0.25},
        {"+2.5", 2.5},
        {"1e3", 1000.0},
        {"1E-2", 0.01},
        {"2.5e+2", 250.0},
        {".5", 0.5},
        {"5.", 5.0},
        {"007.50", 7.5},
        {"1e-400", 0.0},
        {"1e309", std::nullopt},
        {"-1e309", std::nullopt},
        {"1e99999999999", std::nullopt},
        {"0.000001e-99999999999", 0.0},
        {"", std::nullopt},
        {".", std::nullopt},
        {"e5", std::nullopt},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {"1,5", std::nullopt},
        {"1.2.3", std::nullopt},
        {"inf", std::nullopt},
        {"0x1p3", std::nullopt},
        {"1_000", std::nullopt},
        {"- 1", std::nullopt},
        {"Infinity", std::numeric_limits<double>::infinity()},
        {"-Infinity", -std::numeric_limits<double>::infinity()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NumberFormat::TryParseDouble(c.text), c.expected);
    }
    // NaN is unequal to itself, so it can't be a row of the table above, which compares with
    // EXPECT_EQ.
    auto nan = NumberFormat::TryParseDouble("NaN");
    ASSERT_TRUE(nan);
    EXPECT_TRUE(std::isnan(*nan));

    EXPECT_EQ(NumberFormat::TryParseFloat("0.1"), 0.1f);
    EXPECT_EQ(NumberFormat::TryParseFloat("3.4e38"), 3.4e38f);
    // A valid double, but above the largest float of about 3.403e38, so the float's own range has
    // to decide. "-Infinity" still parses, because there the infinity is written out and not the
    // result of overflow.
    EXPECT_EQ(NumberFormat::TryParseFloat("3.5e38"), std::nullopt);
    EXPECT_EQ(NumberFormat::TryParseFloat("-1e39"), std::nullopt);
    EXPECT_EQ(NumberFormat::TryParseFloat("1e-50"), 0.f);
    EXPECT_EQ(NumberFormat::TryParseFloat("-Infinity"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(NumberFormat::TryParseFloat("abc"), std::nullopt);
}

TEST(NumberFormat, GeneralFormatRoundTripsThroughParse) {
    // Nine significant digits are enough to tell any two floats apart. The default seven are not:
    // 1/3 would print as "0.3333333", which lies nearer to a neighbouring float.
    const float values[] = {0.1f, 1.f / 3.f, 123456.7f, 1e7f, -2.5e-7f};
    for (float value : values) {
        SCOPED_TRACE(value);
        auto parsed = NumberFormat::TryParseFloat(NumberFormat::Format(value, "G9"));
        EXPECT_EQ(parsed, value);
    }
}

}  // namespace
}  // namespace platform
