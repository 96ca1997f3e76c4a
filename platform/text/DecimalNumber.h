#pragma once

#include <cstdint>
#include <string>

namespace platform {

// A number as the formatter sees it: 0.d1d2d3... x 10^scale. Digits carry no leading or trailing
// zeros; zero has no digits and is never negative (the engine prints -0 as "0").
struct DecimalNumber {
    bool negative = false;
    std::string digits;
    int scale = 0;

    static DecimalNumber FromInteger(std::int64_t value);
    // `value` must be finite. It is first rounded to `significantDigits`, as the engine's runtime
    // does before any format applies (7 for float, 15 for double).
    static DecimalNumber FromFloating(double value, int significantDigits);

    bool IsZero() const { return digits.empty(); }
    // The digit at `index` (0 is the most significant), '0' outside the stored digits.
    char DigitAt(int index) const;
    // Keeps the first `count` digits, rounding half away from zero on the next one.
    void RoundTo(int count);
};

}  // namespace platform
