#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Invariant-culture number text, as the engine's runtime writes and reads it.
//
// Standard formats are a letter and up to two digits of precision: D (integers only), F, N
// (grouped), P (times 100, "n %"), G. An empty format is G: 7 significant digits for float, 15
// for double, all digits for integers, switching to "1E+07" form past the precision or below
// 1E-05. Anything else is a custom format (see CustomNumberFormat). An unsupported letter logs
// an error and formats as G. NaN and infinities read "NaN", "Infinity", "-Infinity".
//
// Parsing accepts surrounding whitespace, a leading sign and digits; the floating forms also a
// '.', an exponent and the three symbols above. No group separators. Anything else, or a value
// out of the type's range, gives nullopt; a floating value too small for the type reads as 0.
class NumberFormat {
  public:
    NumberFormat() = delete;

    static std::string Format(int value, std::string_view format = {});
    static std::string Format(std::int64_t value, std::string_view format = {});
    static std::string Format(float value, std::string_view format = {});
    static std::string Format(double value, std::string_view format = {});

    static std::optional<int> TryParseInt(std::string_view text);
    static std::optional<std::int64_t> TryParseLong(std::string_view text);
    static std::optional<float> TryParseFloat(std::string_view text);
    static std::optional<double> TryParseDouble(std::string_view text);
};

}  // namespace platform
