/*
 * Checks DateTime and TimeSpan, which count time in ticks of 100 nanoseconds, with DateTime
 * starting at 1 January of year 1. The tests go from calendar fields to ticks and back, through
 * arithmetic, Unix time and clamping at both ends of the range, and then through text. Building or
 * adding beyond the range logs and clamps, whereas parsing reports bad text by returning no value.
 * Expected results are fixed numbers or come from an independent calendar count.
 */
#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "platform/text/DateTime.h"

namespace platform {
namespace {

class DateTimeTest : public testing::Test {
  protected:
    // The echo setting is shared by the whole process, so it is switched back on after each test.
    void SetUp() override { Log::SetEchoEnabled(false); }
    void TearDown() override { Log::SetEchoEnabled(true); }
};

TEST_F(DateTimeTest, ComponentsOfADateAndTime) {
    DateTime t(2024, 2, 29, 13, 45, 30, 250);
    EXPECT_EQ(t.Year(), 2024);
    EXPECT_EQ(t.Month(), 2);
    EXPECT_EQ(t.Day(), 29);
    EXPECT_EQ(t.Hour(), 13);
    EXPECT_EQ(t.Minute(), 45);
    EXPECT_EQ(t.Second(), 30);
    EXPECT_EQ(t.Millisecond(), 250);
    EXPECT_EQ(t.DayOfWeek(), DayOfWeek::Thursday);
    // 31 days of January plus 29.
    EXPECT_EQ(t.DayOfYear(), 60);
    EXPECT_EQ(t.Date(), DateTime(2024, 2, 29));
}

TEST_F(DateTimeTest, KnownTicksAndWeekdays) {
    struct Case {
        DateTime date;
        std::int64_t ticks;
        DayOfWeek day;
    };
    const Case cases[] = {
        {DateTime(1, 1, 1), 0, DayOfWeek::Monday},
        {DateTime(1970, 1, 1), 621355968000000000, DayOfWeek::Thursday},
        {DateTime(2000, 1, 1), 630822816000000000, DayOfWeek::Saturday},
        {DateTime(2026, 1, 1), 639028224000000000, DayOfWeek::Thursday},
        {DateTime::MaxValue(), 3155378975999999999, DayOfWeek::Friday},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ticks);
        EXPECT_EQ(c.date.Ticks(), c.ticks);
        EXPECT_EQ(c.date.DayOfWeek(), c.day);
    }
    // The maximum is the last tick before year 10000; the general form leaves out its fraction of
    // a second.
    EXPECT_EQ(DateTime::MaxValue().ToString(), "12/31/9999 23:59:59");
}

TEST_F(DateTimeTest, DayOfYearFollowsLeapYears) {
    EXPECT_EQ(DateTime(2023, 12, 31).DayOfYear(), 365);
    EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
    // 1900 is divisible by 100 but not by 400, so it has no leap day and 1 March is 31 + 28 + 1 =
    // 60; 2000 has one, which gives 61.
    EXPECT_EQ(DateTime(1900, 3, 1).DayOfYear(), 60);
    EXPECT_EQ(DateTime(2000, 3, 1).DayOfYear(), 61);
}

// Walks every day of 2,500 years against a plain calendar count.
TEST_F(DateTimeTest, EveryDayMapsBackToItsCalendarDate) {
    int year = 1, month = 1, day = 1;
    auto daysIn = [](int y, int m) {
        static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
        return m == 2 && leap ? 29 : kDays[m - 1];
    };
    // The day number goes through the tick constructor while year, month and day are stepped by
    // hand, so the two calculations share no code.
    for (std::int64_t days = 0; year <= 2500; ++days) {
        DateTime t(days * TimeSpan::TicksPerDay);
        if (t.Year() != year || t.Month() != month || t.Day() != day) {
            // FAIL ends the test at the first wrong day; otherwise one error could be reported for
            // each of some 913,000 days.
            FAIL() << "day " << days << " reads " << t.ToString("yyyy-MM-dd") << ", expected "
                   << year << "-" << month << "-" << day;
        }
        if (++day > daysIn(year, month)) {
            day = 1;
            if (++month > 12) {
                month = 1;
                ++year;
            }
        }
    }
    EXPECT_EQ(DateTime(2500, 12, 31).AddDays(1), DateTime(2501, 1, 1));
}

TEST_F(DateTimeTest, AddingCrossesMonthYearAndLeapDays) {
    EXPECT_EQ(DateTime(2024, 2, 28).AddDays(1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2023, 2, 28).AddDays(1), DateTime(2023, 3, 1));
    EXPECT_EQ(DateTime(2026, 1, 1).AddHours(-1), DateTime(2025, 12, 31, 23, 0, 0));
    EXPECT_EQ(DateTime(2026, 1, 1).AddMinutes(90), DateTime(2026, 1, 1, 1, 30, 0));
    // 2026 is not a leap year, so 365 days lead exactly to the next 1 January.
    EXPECT_EQ(DateTime(2026, 1, 1).Add(TimeSpan(TimeSpan::TicksPerDay * 365)),
              DateTime(2027, 1, 1));
    EXPECT_EQ(DateTime(2026, 1, 1) - TimeSpan::FromSeconds(1), DateTime(2025, 12, 31, 23, 59, 59));
    // Fractional amounts are rounded to whole milliseconds, as the engine's runtime does.
    EXPECT_EQ(DateTime(2026, 1, 1).AddSeconds(1.0004), DateTime(2026, 1, 1, 0, 0, 1, 0));
    // 0.0006 s is 0.6 ms, which rounds up to 1 ms; the 1000.4 ms above rounds down to 1000.
    EXPECT_EQ(DateTime(2026, 1, 1).AddSeconds(0.0006), DateTime(2026, 1, 1, 0, 0, 0, 1));
    EXPECT_EQ(DateTime(2026, 1, 1).AddDays(0.5), DateTime(2026, 1, 1, 12, 0, 0));
}

TEST_F(DateTimeTest, DifferenceIsATimeSpan) {
    TimeSpan span = DateTime(2026, 1, 2, 3, 4, 5) - DateTime(2026, 1, 1);
    // One day, 3 h, 4 min and 5 s: 86400 + 10800 + 240 + 5 = 97445 seconds.
    EXPECT_EQ(span.Ticks(), 97445 * TimeSpan::TicksPerSecond);
    // Days, Hours, Minutes and Seconds are the parts left after the larger units are taken out,
    // while the Total functions below express the whole span in one unit.
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 3);
    EXPECT_EQ(span.Minutes(), 4);
    EXPECT_EQ(span.Seconds(), 5);
    EXPECT_DOUBLE_EQ(span.TotalSeconds(), 97445.0);
    EXPECT_DOUBLE_EQ(span.TotalMinutes(), 97445.0 / 60);
    EXPECT_DOUBLE_EQ(span.TotalHours(), 97445.0 / 3600);
    EXPECT_DOUBLE_EQ(span.TotalDays(), 97445.0 / 86400);
    TimeSpan back = -span;
    // Each part of a negative span carries the sign, so the parts still add up to the whole.
    EXPECT_EQ(back.Days(), -1);
    EXPECT_EQ(back.Hours(), -3);
    EXPECT_EQ(back.Seconds(), -5);
    EXPECT_LT(back, span);
    EXPECT_EQ(back + span, TimeSpan());
    EXPECT_EQ(TimeSpan::FromMinutes(1.5), TimeSpan::FromSeconds(90));
    EXPECT_EQ(TimeSpan::FromHours(2), TimeSpan::FromMinutes(120));
    EXPECT_EQ(TimeSpan::FromDays(1).Ticks(), TimeSpan::TicksPerDay);
    // -1.5 ms becomes -2 ms: halves round away from zero.
    EXPECT_EQ(TimeSpan::FromSeconds(-0.0015).Ticks(), -2 * TimeSpan::TicksPerMillisecond);
}

TEST_F(DateTimeTest, ComparisonOrdersByTime) {
    EXPECT_LT(DateTime(2026, 1, 1), DateTime(2026, 1, 1, 0, 0, 1));
    EXPECT_GT(DateTime(2026, 1, 1), DateTime(2025, 12, 31, 23, 59, 59));
    EXPECT_EQ(DateTime(2026, 1, 1), DateTime(2026, 1, 1, 0, 0, 0, 0));
}

TEST_F(DateTimeTest, UnixTimeBothWays) {
    EXPECT_EQ(DateTime(1970, 1, 1).ToUnixTimeSeconds(), 0);
    EXPECT_EQ(DateTime(2026, 1, 1).ToUnixTimeSeconds(), 1767225600);
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59).ToUnixTimeSeconds(), -1);
    // Rounded down, not towards zero.
    EXPECT_EQ(DateTime(1970, 1, 1).AddSeconds(-0.5).ToUnixTimeSeconds(), -1);
    EXPECT_EQ(DateTime(1970, 1, 1).AddSeconds(1.5).ToUnixTimeSeconds(), 1);
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(1767225600), DateTime(2026, 1, 1));
    // 719,162 days of 86,400 seconds lie between year 1 and 1970, so this is the earliest second
    // that can be held.
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(-62135596800), DateTime::MinValue());
}

TEST_F(DateTimeTest, OutOfRangeValuesLogAndClamp) {
    LogCapture capture;
    EXPECT_EQ(DateTime::MaxValue().AddDays(1), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MinValue().AddSeconds(-1), DateTime::MinValue());
    // The tick sum would not fit in 64 bits, so the range has to be checked without first
    // computing it in that type.
    EXPECT_EQ(DateTime(2026, 1, 1).Add(TimeSpan(INT64_MAX)), DateTime::MaxValue());
    EXPECT_EQ(DateTime(2026, 1, 1).Add(TimeSpan(INT64_MIN)), DateTime::MinValue());
    // Fields that name no real date or time give the minimum value, not the nearest valid date;
    // hour 24 is treated the same way.
    EXPECT_EQ(DateTime(2023, 2, 29), DateTime::MinValue());
    EXPECT_EQ(DateTime(2026, 1, 1, 24, 0, 0), DateTime::MinValue());
    // Unix time counts whole seconds, so this clamps to 23:59:59 exactly and not to the last tick.
    // The expected value is therefore built up from midnight.
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(INT64_MAX),
              DateTime::MaxValue().Date().AddHours(23).AddMinutes(59).AddSeconds(59));
    // One message for each of the seven expectations above; the in-range additions that build the
    // last expected value log nothing.
    EXPECT_EQ(capture.Count("[DateTime]"), 7);
}

TEST_F(DateTimeTest, WritesTheGeneralFormAndCustomPatterns) {
    DateTime t(2026, 3, 7, 9, 5, 3);
    EXPECT_EQ(t.ToString(), "03/07/2026 09:05:03");
    // Letters that are no field, such as the T here, are copied as they stand.
    EXPECT_EQ(t.ToString("yyyy-MM-ddTHH:mm:ss"), "2026-03-07T09:05:03");
    EXPECT_EQ(t.ToString("d/M/yy H:m:s"), "7/3/26 9:5:3");
    EXPECT_EQ(t.ToString("yyyyMMdd"), "20260307");
    EXPECT_EQ(DateTime(5, 1, 1).ToString("yyyy"), "0005");
    EXPECT_EQ(DateTime(2026, 12, 31, 23, 59, 59).ToString("HH:mm"), "23:59");
    EXPECT_EQ(t.ToString("HH:mm tt"), "09:05 AM");
    // HH stays on the 24-hour clock even beside tt, so noon is "12 PM" and half past midnight
    // "00:30 AM".
    EXPECT_EQ(DateTime(2026, 3, 7, 12).ToString("HH tt t"), "12 PM P");
    EXPECT_EQ(DateTime(2026, 3, 7, 0, 30).ToString("HH:mm tt"), "00:30 AM");
}

TEST_F(DateTimeTest, ReadsTheGeneralAndIsoForms) {
    const DateTime time(2026, 3, 7, 9, 5, 3);
    const DateTime date(2026, 3, 7);
    struct Case {
        const char* text;
        std::optional<DateTime> expected;
    };
    // Slashes mean month first and dashes year first, with a four-digit year in both. Month, day
    // and hour may have one digit in the slash form, outer spaces are ignored, and seconds may be
    // missing, but an hour needs its minutes. A date alone reads as midnight.
    const Case cases[] = {
        {"03/07/2026 09:05:03", time},
        {"2026-03-07T09:05:03", time},
        {"3/7/2026 9:05:03", time},
        {" 2026-03-07 09:05:03 ", time},
        {"2026-03-07", date},
        {"03/07/2026", date},
        {"2026-03-07T09:05", DateTime(2026, 3, 7, 9, 5, 0)},
        {"2024-02-29", DateTime(2024, 2, 29)},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"2026-13-01", std::nullopt},
        {"2023-02-29", std::nullopt},
        {"2026-03-07T24:00:00", std::nullopt},
        {"2026-03-07T09:60", std::nullopt},
        {"2026-03-07T09:05:61", std::nullopt},
        {"0000-01-01", std::nullopt},
        {"2026/03/07", std::nullopt},
        {"03-07-2026", std::nullopt},
        {"03/07/26", std::nullopt},
        {"26-03-07", std::nullopt},
        {"2026-03-07T", std::nullopt},
        {"2026-03-07T09", std::nullopt},
        {"2026-03-07X09:05:03", std::nullopt},
        {"2026-03-07T09:05:03x", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DateTime::TryParse(c.text), c.expected);
    }
    // The general form has no fraction of a second, so just whole-second values come back equal;
    // that is why the maximum is cut to its date.
    for (const DateTime& t : {time, DateTime::MaxValue().Date(), DateTime(1, 1, 1, 0, 0, 1)})
        EXPECT_EQ(DateTime::TryParse(t.ToString()), t);
}

TEST_F(DateTimeTest, AZonedTimeReadsAsTheSameInstantOnTheLocalClock) {
    const DateTime instant(2026, 3, 7, 9, 5, 3);
    struct Case {
        const char* text;
        std::optional<DateTime> expected;
    };
    // The offset is subtracted from the written time: 11:05:03+02:00 gives 09:05:03, and
    // 03:35:03-0530 gives the same by adding five and a half hours. An offset may be written
    // +hh:mm, +hhmm or +hh. A fraction needs seconds before it and has one to seven digits, the
    // seventh being one tick. In the last group one hour decides: midnight at +01:00 falls before
    // the minimum, while 01:00 lands exactly on it.
    const Case cases[] = {
        {"2026-03-07T09:05:03Z", instant},
        {"2026-03-07T11:05:03+02:00", instant},
        {"2026-03-07T03:35:03-0530", instant},
        {"2026-03-07T10:05:03+01", instant},
        {"2026-03-07 09:05:03Z", instant},
        // The widest offsets carry the day over; a wider one does not read.
        {"2026-03-07T23:05:03+14:00", instant},
        {"2026-03-06T19:05:03-14:00", instant},
        {"2026-03-08T01:05:03+16:00", std::nullopt},
        {"2026-03-07T09:05:03.25Z", instant.AddSeconds(0.25)},
        {"2026-03-07T09:05:03.1234567", DateTime(instant.Ticks() + 1'234'567)},
        {"2026-03-07T09:05:03.12345678", std::nullopt},
        {"2026-03-07T09:05:03.", std::nullopt},
        {"2026-03-07T09:05.5", std::nullopt},
        {"2026-03-07Z", std::nullopt},
        {"2026-03-07T09:05:03z", std::nullopt},
        {"2026-03-07T09:05:03+2:00", std::nullopt},
        {"2026-03-07T09:05:03+02:", std::nullopt},
        {"2026-03-07T09:05:03+02:60", std::nullopt},
        {"2026-03-07T09:05:03ZZ", std::nullopt},
        // An instant the local range cannot hold.
        {"0001-01-01T00:00:00+01:00", std::nullopt},
        {"9999-12-31T23:00:00-01:00", std::nullopt},
        {"0001-01-01T01:00:00+01:00", DateTime::MinValue()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DateTime::TryParse(c.text), c.expected);
    }
}

TEST_F(DateTimeTest, ReadsBackWhatAPatternWrites) {
    constexpr std::string_view kPattern = "MM/dd/yyyy HH:mm:ss tt";
    // Afternoon, just after midnight, just before noon and noon itself are the hours where the
    // half of the day is easiest to get wrong.
    for (const DateTime& t : {DateTime(2026, 3, 10, 15, 0, 0), DateTime(2026, 3, 10, 0, 30, 5),
                              DateTime(2026, 3, 10, 11, 59, 59), DateTime(2026, 3, 10, 12)}) {
        SCOPED_TRACE(t.ToString(kPattern));
        EXPECT_EQ(DateTime::TryParseExact(t.ToString(kPattern), kPattern), t);
    }
    struct Case {
        const char* text;
        const char* pattern;
        std::optional<DateTime> expected;
    };
    // HH already fixes the hour, so tt adds nothing but must agree: 15 with AM and 09 with PM are
    // both refused. One-letter fields take a single digit, and yy reads 26 as 2026. Unlike
    // TryParse, outer spaces are not ignored. Passing kPattern.data() as a C string works because
    // the view covers a whole literal, which ends in a NUL.
    const Case cases[] = {
        {"3/7/26 9:5", "d/M/yy H:m", DateTime(2026, 7, 3, 9, 5)},
        {"2026-03-07T09:05:03", "yyyy-MM-ddTHH:mm:ss", DateTime(2026, 3, 7, 9, 5, 3)},
        // The half of the day must be the hour's.
        {"03/10/2026 15:00:00 AM", kPattern.data(), std::nullopt},
        {"03/10/2026 09:00:00 PM", kPattern.data(), std::nullopt},
        {"03/10/2026 09:00:00", kPattern.data(), std::nullopt},
        {"03/10/2026 09:00:00 XM", kPattern.data(), std::nullopt},
        // Two-letter fields take two digits; nothing may follow.
        {"3/10/2026 09:00:00 AM", kPattern.data(), std::nullopt},
        {"03/10/2026 09:00:00 AM ", kPattern.data(), std::nullopt},
        {"02/30/2026 09:00:00 AM", kPattern.data(), std::nullopt},
        {"", kPattern.data(), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DateTime::TryParseExact(c.text, c.pattern), c.expected);
    }
}

}  // namespace
}  // namespace platform
