/*
 * Builds decimal digits and a power of ten from integers and floating values, and rounds them to a
 * digit count. FromInteger, FromFloating and RoundTo finish with TrimTrailingZeros, which keeps
 * one form for each value.
 */
#include "platform/text/DecimalNumber.h"

#include <charconv>

namespace platform {
namespace {

// Dropping trailing zeros leaves the scale alone: 1200 is "1200" with scale 4 and becomes "12"
// with scale 4. A number left without digits is reset, which also clears its sign.
void TrimTrailingZeros(DecimalNumber& number) {
    auto last = number.digits.find_last_not_of('0');
    number.digits.erase(last == std::string::npos ? 0 : last + 1);
    if (number.IsZero()) number = {};
}

}  // namespace

DecimalNumber DecimalNumber::FromInteger(std::int64_t value) {
    DecimalNumber number;
    number.negative = value < 0;
    auto magnitude = static_cast<std::uint64_t>(value);
    // Negated as unsigned, because the smallest int64 has no positive counterpart.
    if (number.negative) magnitude = 0 - magnitude;
    number.digits = std::to_string(magnitude);
    number.scale = static_cast<int>(number.digits.size());
    TrimTrailingZeros(number);
    return number;
}

DecimalNumber DecimalNumber::FromFloating(double value, int significantDigits) {
    // Scientific form "-d.ddde+XX" holds exactly the digits wanted, correctly rounded.
    char buffer[64];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific,
                             significantDigits - 1)
                   .ptr;
    DecimalNumber number;
    const char* p = buffer;
    if (*p == '-') {
        number.negative = true;
        ++p;
    }
    // The scan stops at the 'e', which a finite value always has here.
    for (; *p != 'e'; ++p)
        if (*p != '.') number.digits += *p;
    // std::from_chars accepts a minus but no plus, so the plus is skipped.
    const char* exponentStart = p[1] == '+' ? p + 2 : p + 1;
    int exponent = 0;
    std::from_chars(exponentStart, end, exponent);
    // The point moves before the first digit: 1.2345e+03 becomes 0.12345 x 10^4.
    number.scale = exponent + 1;
    TrimTrailingZeros(number);
    return number;
}

char DecimalNumber::DigitAt(int index) const {
    return index >= 0 && index < static_cast<int>(digits.size()) ? digits[index] : '0';
}

void DecimalNumber::RoundTo(int count) {
    // The rounding place lies more than one digit above the first, so the value is below half of
    // it.
    if (count < 0) {
        *this = {};
        return;
    }
    if (count >= static_cast<int>(digits.size())) return;
    bool up = digits[count] >= '5';
    digits.erase(count);
    if (up) {
        // Carry through trailing nines; all nines become a 1 one place higher.
        while (!digits.empty() && digits.back() == '9') digits.pop_back();
        // 9996 kept to three digits loses all its nines and becomes "1" with scale 5, which is
        // 10000.
        if (digits.empty()) {
            digits = "1";
            ++scale;
        } else {
            ++digits.back();
        }
    }
    TrimTrailingZeros(*this);
}

}  // namespace platform
