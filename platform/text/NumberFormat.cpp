/*
 * Turns numbers into text and back. Formatting reads the format string as a letter with a
 * precision or hands it to CustomNumberFormat; the value becomes a DecimalNumber, whose digits and
 * scale the layout helpers round and write out. Integers skip that layout for D and plain G and
 * print every digit directly. Parsing trims, takes off the sign and checks each character itself,
 * so std::from_chars only sees text whose shape has been accepted. No state is kept between calls.
 */
#include "platform/text/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>

#include "platform/log/Log.h"
#include "platform/text/CustomNumberFormat.h"
#include "platform/text/DecimalNumber.h"

namespace platform {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
// Asking G for more than the usual digits gets the round-trip count instead.
constexpr int kFloatRoundTripDigits = 9;
constexpr int kDoubleRoundTripDigits = 17;
// Every digit a long can have.
constexpr int kLongDigits = 19;
constexpr int kDefaultDecimals = 2;
// Kept apart from 0, because F0 asks for no decimals while a bare F asks for the default two.
constexpr int kNoPrecision = -1;

struct StandardFormat {
    char letter;  // upper case
    bool lowerCase;
    int precision;  // kNoPrecision when not given
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Gives nullopt for text that is not one letter with at most two digits, which the callers take as
// a custom format: "F2" becomes letter F with precision 2, while "0.00" and "F2x" go to
// CustomNumberFormat.
std::optional<StandardFormat> ParseStandard(std::string_view format) {
    if (format.empty()) return StandardFormat{'G', false, kNoPrecision};
    if (!IsLetter(format[0]) || format.size() > 3) return std::nullopt;
    int precision = kNoPrecision;
    for (char c : format.substr(1)) {
        if (!IsDigit(c)) return std::nullopt;
        // The max turns the kNoPrecision start into 0 at the first digit, so N12 steps through -1,
        // 1 and 12.
        precision = std::max(precision, 0) * 10 + (c - '0');
    }
    bool lowerCase = format[0] >= 'a';
    char letter = lowerCase ? static_cast<char>(format[0] - 'a' + 'A') : format[0];
    return StandardFormat{letter, lowerCase, precision};
}

std::string Sign(const DecimalNumber& number) {
    return number.negative ? "-" : "";
}

// Fixed-point layout shared by F, N and P.
std::string Fixed(DecimalNumber number, int decimals, bool grouped) {
    // RoundTo counts significant digits, so the integer digits are added to the decimals: 12.345
    // has scale 2 and keeps 4 digits for two decimals. Scale is read again below, after the
    // rounding.
    number.RoundTo(number.scale + decimals);
    std::string out = Sign(number);
    if (number.scale <= 0) out += '0';
    for (int i = 0; i < number.scale; ++i) {
        out += number.DigitAt(i);
        int left = number.scale - 1 - i;
        // A comma follows a digit when a multiple of three digits is still to come: in 1234567
        // that holds with 6 and 3 left, giving 1,234,567. The test on left keeps a comma from
        // ending the number.
        if (grouped && left > 0 && left % 3 == 0) out += ',';
    }
    if (decimals > 0) out += '.';
    for (int i = 0; i < decimals; ++i) out += number.DigitAt(number.scale + i);
    return out;
}

// Writes the sign and at least two digits: 7 gives E+07, -123 gives E-123.
std::string Exponent(int exponent, bool lowerCase) {
    std::string digits = std::to_string(std::abs(exponent));
    if (digits.size() < 2) digits.insert(0, 1, '0');
    return (lowerCase ? "e" : "E") + std::string(exponent < 0 ? "-" : "+") + digits;
}

// Treats the value as 0.digits times ten to the scale. At 7 digits, 12345678 has scale 8 and
// becomes 1.234568E+07; 0.0001 has scale -3 and stays fixed, while 0.00001 has scale -4 and
// becomes 1E-05.
std::string General(DecimalNumber number, int significantDigits, bool lowerCase) {
    number.RoundTo(significantDigits);
    bool scientific = number.scale > significantDigits || number.scale < -3;
    int integerDigits = scientific ? 1 : number.scale;
    std::string out = Sign(number);
    if (integerDigits <= 0) out += '0';
    for (int i = 0; i < integerDigits; ++i) out += number.DigitAt(i);
    int fractionStart = std::max(integerDigits, 0);
    // Just the stored digits past the integer part are written, with no padding at the end. A
    // negative scale first needs zeros after the point: 0.0001 has integerDigits -3 and
    // fractionStart 0, so three zeros precede the 1.
    if (static_cast<int>(number.digits.size()) > fractionStart) {
        out += '.';
        out.append(static_cast<size_t>(fractionStart - integerDigits), '0');
        out.append(number.digits, static_cast<size_t>(fractionStart));
    }
    if (scientific) out += Exponent(number.scale - 1, lowerCase);
    return out;
}

std::string Standard(const DecimalNumber& number, const StandardFormat& format, int generalDigits) {
    int decimals = format.precision == kNoPrecision ? kDefaultDecimals : format.precision;
    switch (format.letter) {
        case 'F':
            return Fixed(number, decimals, false);
        case 'N':
            return Fixed(number, decimals, true);
        case 'P': {
            DecimalNumber percent = number;
            // Multiplies by 100 by moving the decimal point, which adds no rounding error: 0.256
            // goes from scale 0 to 2 and prints as "25.60 %". Zero keeps its scale, since Fixed
            // writes one integer digit per step of scale.
            if (!percent.IsZero()) percent.scale += 2;
            return Fixed(percent, decimals, true) + " %";
        }
        case 'G':
            break;
        default:
            Log::Error(std::string("[NumberFormat] unsupported format '") + format.letter +
                       "', using G");
    }
    // G and unsupported letters meet here. G0 counts as having no precision and takes the type's
    // usual digit count.
    int digits = format.precision > 0 ? format.precision : generalDigits;
    return General(number, digits, format.lowerCase);
}

// Every digit, zero-padded to at least `minDigits`.
std::string AllDigits(std::int64_t value, int minDigits) {
    auto magnitude = static_cast<std::uint64_t>(value);
    // Negating in unsigned arithmetic also works for the smallest 64-bit value, whose magnitude
    // does not fit the signed type.
    if (value < 0) magnitude = 0 - magnitude;
    std::string digits = std::to_string(magnitude);
    if (static_cast<int>(digits.size()) < minDigits)
        digits.insert(0, static_cast<size_t>(minDigits) - digits.size(), '0');
    // The sign comes on top of the padded width: -42 with five digits gives -00042.
    return (value < 0 ? "-" : "") + digits;
}

std::string Integer(std::int64_t value, std::string_view format) {
    DecimalNumber number = DecimalNumber::FromInteger(value);
    auto standard = ParseStandard(format);
    if (!standard) return CustomNumberFormat::Apply(number, format);
    // A bare D passes -1 as the minimum, so nothing is padded.
    if (standard->letter == 'D') return AllDigits(value, standard->precision);
    // Plain G on an integer must not switch to exponent form. With a precision it goes through
    // General instead, where G3 turns 1234 into 1.23E+03.
    if (standard->letter == 'G' && standard->precision <= 0) return AllDigits(value, 0);
    return Standard(number, *standard, kLongDigits);
}

std::string Floating(double value, std::string_view format, int digits, int roundTripDigits) {
    // These values have no digits to lay out, so they are answered before the format is even read.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    auto standard = ParseStandard(format);
    if (!standard)
        return CustomNumberFormat::Apply(DecimalNumber::FromFloating(value, digits), format);
    if (standard->letter == 'D') {
        Log::Error("[NumberFormat] format 'D' is for integers, using G");
        standard = StandardFormat{'G', standard->lowerCase, kNoPrecision};
    }
    // G9 on a float exceeds the usual 7 digits and so draws 9 from the value. F, N and P stay with
    // the usual count however many decimals are asked for.
    bool roundTrip = standard->letter == 'G' && standard->precision > digits;
    return Standard(DecimalNumber::FromFloating(value, roundTrip ? roundTripDigits : digits),
                    *standard, digits);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kWhitespace = " \t\n\v\f\r";
    auto first = text.find_first_not_of(kWhitespace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhitespace) - first + 1);
}

// Strips a leading sign; true when it was '-'.
bool TakeSign(std::string_view& text) {
    // Takes off one sign at most, so "--5" leaves "-5" for the callers, whose digit checks refuse
    // it.
    if (text.empty() || (text[0] != '+' && text[0] != '-')) return false;
    bool negative = text[0] == '-';
    text.remove_prefix(1);
    return negative;
}

template <class Int>
std::optional<Int> ParseInteger(std::string_view text) {
    using Unsigned = std::make_unsigned_t<Int>;
    text = Trim(text);
    bool negative = TakeSign(text);
    if (text.empty()) return std::nullopt;
    // The negative range reaches one further than the positive.
    Unsigned limit = static_cast<Unsigned>(std::numeric_limits<Int>::max()) + (negative ? 1 : 0);
    Unsigned magnitude = 0;
    for (char c : text) {
        if (!IsDigit(c)) return std::nullopt;
        auto digit = static_cast<Unsigned>(c - '0');
        // Tests before multiplying, so magnitude cannot wrap. For a positive int at 214748364,
        // digit 7 passes because (2147483647 - 7) / 10 is 214748364, but digit 8 lowers the
        // quotient to 214748363 and is refused.
        if (magnitude > (limit - digit) / 10) return std::nullopt;
        magnitude = magnitude * 10 + digit;
    }
    // Negation stays unsigned until the cast, so the most negative value is reached without signed
    // overflow.
    return static_cast<Int>(negative ? Unsigned{0} - magnitude : magnitude);
}

// Checks digits [. digits] [e [sign] digits] and tells whether the value is at least 1, which
// separates an overflow from an underflow.
std::optional<bool> ScanFloating(std::string_view text) {
    // Magnitude tracks where the first non-zero digit stands against the point: 123.4 gives 3, 0.5
    // gives 0 and 0.05 gives -1. The exponent shifts it, so 0.05e2 ends at 1 and counts as at
    // least 1.
    size_t i = 0;
    int mantissaDigits = 0;
    long magnitude = 0;
    bool seenNonZero = false;
    bool inFraction = false;
    for (; i < text.size() && (IsDigit(text[i]) || (text[i] == '.' && !inFraction)); ++i) {
        if (text[i] == '.') {
            inFraction = true;
            continue;
        }
        ++mantissaDigits;
        seenNonZero = seenNonZero || text[i] != '0';
        if (!inFraction && seenNonZero) ++magnitude;
        if (inFraction && !seenNonZero) --magnitude;
    }
    // A lone point is refused, while "5." and ".5" pass, each having a digit.
    if (mantissaDigits == 0) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::string_view exponent = text.substr(i + 1);
        bool negative = TakeSign(exponent);
        if (exponent.empty() || !std::all_of(exponent.begin(), exponent.end(), IsDigit))
            return std::nullopt;
        // Saturate: any exponent this long is out of range either way.
        long value = 0;
        for (char c : exponent) value = std::min(value * 10 + (c - '0'), 100000L);
        magnitude += negative ? -value : value;
        // Marks the exponent as consumed. Without one, i stays at the first character the loop
        // refused, so "12x" and "1.2.3" fail the check below.
        i = text.size();
    }
    if (i != text.size()) return std::nullopt;
    return magnitude > 0;
}

}  // namespace

std::string NumberFormat::Format(int value, std::string_view format) {
    return Integer(value, format);
}

std::string NumberFormat::Format(std::int64_t value, std::string_view format) {
    return Integer(value, format);
}

std::string NumberFormat::Format(float value, std::string_view format) {
    // The value widens to double here; limiting it to 7 digits keeps 0.1f printing as 0.1 rather
    // than showing the float's binary error.
    return Floating(value, format, kFloatDigits, kFloatRoundTripDigits);
}

std::string NumberFormat::Format(double value, std::string_view format) {
    return Floating(value, format, kDoubleDigits, kDoubleRoundTripDigits);
}

std::optional<int> NumberFormat::TryParseInt(std::string_view text) {
    return ParseInteger<int>(text);
}

std::optional<std::int64_t> NumberFormat::TryParseLong(std::string_view text) {
    return ParseInteger<std::int64_t>(text);
}

std::optional<double> NumberFormat::TryParseDouble(std::string_view text) {
    text = Trim(text);
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    if (text == "Infinity") return kInfinity;
    if (text == "-Infinity") return -kInfinity;
    if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
    bool negative = TakeSign(text);
    // Must run before from_chars, which also accepts "inf" and "nan" and stops quietly at trailing
    // text; only its error code is looked at below. The sign is already gone because from_chars
    // refuses a leading plus.
    auto atLeastOne = ScanFloating(text);
    if (!atLeastOne) return std::nullopt;
    double value = 0.0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars reports overflow and underflow alike and leaves value untouched. The scan tells
    // them apart: 1e400 gives nullopt, 1e-400 gives 0.
    if (result.ec == std::errc::result_out_of_range) {
        if (*atLeastOne) return std::nullopt;
        value = 0.0;
    } else if (result.ec != std::errc{} || std::isinf(value)) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

std::optional<float> NumberFormat::TryParseFloat(std::string_view text) {
    // The engine's runtime reads a double and narrows it, so rounding matches it.
    auto value = TryParseDouble(text);
    if (!value) return std::nullopt;
    // Infinity and NaN written as symbols pass through here; the range check below would refuse an
    // infinity.
    if (!std::isfinite(*value)) return static_cast<float>(*value);
    // From the midpoint between the largest float and 2^128 on, narrowing gives infinity; below
    // it, values past the largest float round down to it.
    constexpr double kFloatOverflow = 0x1.ffffffp127;
    constexpr double kFloatMax = std::numeric_limits<float>::max();
    if (std::fabs(*value) >= kFloatOverflow) return std::nullopt;
    // 3.4028235e38 lies just above the largest float but below the overflow bound, so it is
    // clamped; 3.5e38 was refused above.
    return static_cast<float>(std::clamp(*value, -kFloatMax, kFloatMax));
}

}  // namespace platform
