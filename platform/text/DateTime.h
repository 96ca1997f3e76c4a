#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/text/TimeSpan.h"

namespace platform {

enum class DayOfWeek : int {
    Sunday = 0,
    Monday = 1,
    Tuesday = 2,
    Wednesday = 3,
    Thursday = 4,
    Friday = 5,
    Saturday = 6
};

// A local date and time in ticks of 100 ns since 0001-01-01 00:00:00, proleptic Gregorian,
// without time zones. Values stay within 0001-01-01 .. 9999-12-31 23:59:59.9999999: anything that
// would leave that range logs an error and is clamped.
class DateTime {
  public:
    constexpr DateTime() = default;
    explicit DateTime(std::int64_t ticks);
    // An invalid date or time logs an error and gives MinValue().
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             int millisecond = 0);

    static DateTime MinValue();
    static DateTime MaxValue();
    static DateTime FromUnixTimeSeconds(std::int64_t seconds);
    // Reads "MM/dd/yyyy HH:mm:ss" (what ToString() writes) and ISO "yyyy-MM-ddTHH:mm:ss"; the time
    // part (seconds included) is optional, and month, day and time fields may have one digit.
    // Seconds may carry up to seven decimals, and a time may end in "Z" or an offset ("+02:00",
    // "-0530", "+02", up to 14 hours): that instant is given on the local clock, so one text
    // reads the same wherever it is read. A zoned time outside the range gives none.
    static std::optional<DateTime> TryParse(std::string_view text);
    // Reads exactly what ToString(format) writes: the same letters, each two-letter field with two
    // digits, one-letter fields with one or two, "yyyy" with four, other characters as they stand.
    // "tt" must name the half of the day that "HH" falls in; a text it does not fit gives none.
    static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view format);

    std::int64_t Ticks() const { return ticks_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    platform::DayOfWeek DayOfWeek() const;
    // 1 for January 1st.
    int DayOfYear() const;
    // The same day at midnight.
    DateTime Date() const;

    DateTime Add(TimeSpan span) const;
    // Rounded to the nearest millisecond, as the engine's runtime does.
    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddHours(double hours) const;
    DateTime AddDays(double days) const;

    // Whole seconds since 1970-01-01 00:00:00, rounded down.
    std::int64_t ToUnixTimeSeconds() const;

    // The invariant general form, "MM/dd/yyyy HH:mm:ss".
    std::string ToString() const;
    // Custom patterns: yyyy (and y, yy), MM, dd, HH, mm, ss and their one-letter unpadded forms,
    // and tt for "AM" or "PM" (t for its first letter), in the invariant culture. Other
    // characters, and longer runs of M, d, H, m, s or t, are copied as they stand.
    std::string ToString(std::string_view format) const;

    friend auto operator<=>(const DateTime&, const DateTime&) = default;
    friend TimeSpan operator-(const DateTime& a, const DateTime& b) {
        return TimeSpan(a.ticks_ - b.ticks_);
    }
    friend DateTime operator+(const DateTime& a, TimeSpan b) { return a.Add(b); }
    friend DateTime operator-(const DateTime& a, TimeSpan b) { return a.Add(-b); }

  private:
    std::int64_t ticks_ = 0;
};

}  // namespace platform
