/*
 * Converts between a count of 100 ns ticks since 0001-01-01 and calendar fields, and reads and
 * writes dates as text. Construction turns fields into days through DaysFromCivil and then into
 * ticks; the getters go back through CivilFromDays or plain division, so nothing but the tick
 * count is stored. Parsing runs a FieldReader over the text, collects numbers in Fields and lets
 * IsValid judge them before a DateTime is built. Tick counts given to the constructor pass through
 * ClampTicks, while text that does not fit gives nullopt.
 */
#include "platform/text/DateTime.h"

#include <algorithm>

#include "platform/log/Log.h"

namespace platform {
namespace {

// The last tick of 9999-12-31: 3,652,059 days of 864,000,000,000 ticks, less one.
constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;
// 719,162 days of 86,400 seconds lie between 0001-01-01 and 1970-01-01.
constexpr std::int64_t kUnixEpochSeconds = 62'135'596'800;
// 400 years of 365 days plus 97 leap days.
constexpr std::int64_t kDaysPer400Years = 146'097;
// Days from 0000-03-01 to 0001-01-01. Counting years from March puts the leap day last.
constexpr std::int64_t kMarchToJanuary = 306;

struct CivilDate {
    int year;
    int month;
    int day;
};

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month indexes the table, so it must already be known to lie in 1..12.
int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Days since 0001-01-01 for a valid date. Every 400 years repeat the same calendar, so only the
// year within its 400-year era needs the leap rules.
std::int64_t DaysFromCivil(int year, int month, int day) {
    // January and February belong to the year that began the March before, so 2024-02-29 is the
    // last day of year 2023 here.
    std::int64_t y = year - (month <= 2 ? 1 : 0);
    std::int64_t era = y / 400;
    std::int64_t yearOfEra = y - era * 400;
    // From March on, month lengths repeat as 31, 30, 31, 30, 31, which is 153 days per five
    // months. The formula gives the days before a month: 0 for March, 31 for April, 61 for May.
    std::int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 0001-01-01 has dayOfEra 306, so it comes out as day 0.
    return era * kDaysPer400Years + dayOfEra - kMarchToJanuary;
}

// The inverse of DaysFromCivil. The divisions truncate toward zero, so it relies on a day count
// that is not negative, which the clamped ticks guarantee.
CivilDate CivilFromDays(std::int64_t days) {
    std::int64_t z = days + kMarchToJanuary;
    std::int64_t era = z / kDaysPer400Years;
    std::int64_t dayOfEra = z - era * kDaysPer400Years;
    // Takes out the leap days before dividing by 365, so the last day of a leap cycle stays in its
    // own year: day 1460 gives (1460 - 1) / 365 = 3, where a plain division would give 4.
    std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Undoes the month formula of DaysFromCivil. Day 306 gives 1532 / 153 = 10, which is January,
    // and 306 - 306 + 1 makes it the 1st.
    std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    auto day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    auto month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    auto year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

bool IsValid(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    // The month is tested before DaysInMonth runs, because the short circuit is what keeps its
    // table index in range.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 &&
           minute < 60 && second >= 0 && second < 60 && millisecond >= 0 && millisecond < 1000;
}

std::int64_t ClampTicks(std::int64_t ticks) {
    if (ticks >= 0 && ticks <= kMaxTicks) return ticks;
    Log::Error("[DateTime] date out of range, clamped");
    return std::clamp<std::int64_t>(ticks, 0, kMaxTicks);
}

// Saturates rather than overflows, so a far-out result is clamped like any other.
std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    // The room left is tested before adding, since signed overflow is undefined behaviour.
    if (b > 0 && a > INT64_MAX - b) return INT64_MAX;
    if (b < 0 && a < INT64_MIN - b) return INT64_MIN;
    return a + b;
}

// The number a run of a pattern letter stands for; nullopt when the run is copied as text.
std::optional<int> PatternValue(const DateTime& time, const CivilDate& date, char letter, int run) {
    // Years come before the length test because a run of y of any length is a number: 2024 gives
    // 24 for "yy" and 2024 for "yyyy".
    if (letter == 'y') return run <= 2 ? date.year % 100 : date.year;
    if (run > 2) return std::nullopt;
    switch (letter) {
        case 'M':
            return date.month;
        case 'd':
            return date.day;
        case 'H':
            return time.Hour();
        case 'm':
            return time.Minute();
        case 's':
            return time.Second();
    }
    return std::nullopt;
}

// The day's half as "AM"/"PM", or its first letter; nullopt for a longer run.
std::optional<std::string_view> DayHalf(int hour, int run) {
    if (run > 2) return std::nullopt;
    // Hour 0 counts as AM and hour 12 as PM; a run of one keeps just the first letter.
    return std::string_view(hour < 12 ? "AM" : "PM").substr(0, static_cast<size_t>(run));
}

// Pads with zeros but never cuts: 7 at width 2 gives "07", 12 at width 1 stays "12".
std::string Padded(int value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width)
        digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
    return digits;
}

// Reads fixed fields off the front of a text: numbers of bounded width and separators.
class FieldReader {
  public:
    // Holds a view, so the text must outlive the reader. Copying a reader is cheap and leaves the
    // original's position alone, which the functions below use to look ahead.
    explicit FieldReader(std::string_view text) : text_(text) {}

    bool AtEnd() const { return text_.empty(); }

    // Takes as many digits as it can up to maxDigits; with fewer than minDigits it consumes
    // nothing. The widest read here is seven digits, which fits an int.
    std::optional<int> Number(size_t minDigits, size_t maxDigits) {
        size_t length = 0;
        int value = 0;
        while (length < maxDigits && length < text_.size() && text_[length] >= '0' &&
               text_[length] <= '9')
            value = value * 10 + (text_[length++] - '0');
        if (length < minDigits) return std::nullopt;
        text_.remove_prefix(length);
        return value;
    }

    bool Skip(char c) {
        if (text_.empty() || text_[0] != c) return false;
        text_.remove_prefix(1);
        return true;
    }

    bool Skip(std::string_view word) {
        if (!text_.starts_with(word)) return false;
        text_.remove_prefix(word.size());
        return true;
    }

  private:
    std::string_view text_;
};

// What the parsers collect before validation. Zero is not a valid year, month or day, so a parser
// must set all three, as ReadDate does by reading and TryParseExact by presetting.
struct Fields {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // Below the second, in ticks.
    std::int64_t fraction = 0;
    // Ahead of the local clock (which is universal time), in ticks.
    std::int64_t offset = 0;
};

bool ReadIsoDate(FieldReader& reader, Fields& fields) {
    auto year = reader.Number(4, 4);
    // Each part is read only if the one before it and its separator were there, so testing the
    // last one covers the whole chain.
    auto month = year && reader.Skip('-') ? reader.Number(1, 2) : std::nullopt;
    auto day = month && reader.Skip('-') ? reader.Number(1, 2) : std::nullopt;
    if (!day) return false;
    // Fields are written after the full date has matched, so a failed attempt leaves nothing
    // behind for ReadGeneralDate.
    fields.year = *year;
    fields.month = *month;
    fields.day = *day;
    return true;
}

bool ReadGeneralDate(FieldReader& reader, Fields& fields) {
    auto month = reader.Number(1, 2);
    auto day = month && reader.Skip('/') ? reader.Number(1, 2) : std::nullopt;
    auto year = day && reader.Skip('/') ? reader.Number(4, 4) : std::nullopt;
    if (!year) return false;
    fields.year = *year;
    fields.month = *month;
    fields.day = *day;
    return true;
}

// "yyyy-MM-dd" or "MM/dd/yyyy".
bool ReadDate(FieldReader& reader, Fields& fields) {
    // The ISO attempt works on a copy, so the general form starts again from the same place if it
    // fails.
    FieldReader iso = reader;
    if (!ReadIsoDate(iso, fields)) return ReadGeneralDate(reader, fields);
    reader = iso;
    return true;
}

// One to seven digits after the second's point.
bool ReadFraction(FieldReader& reader, Fields& fields) {
    constexpr size_t kDigits = 7;
    FieldReader digits = reader;
    // Counts the digits on a copy first, since their number decides the scaling. An eighth digit
    // stays unread and makes TryParse fail.
    size_t count = 0;
    while (count < kDigits && digits.Number(1, 1)) ++count;
    if (count == 0) return false;
    auto value = reader.Number(count, count);
    fields.fraction = *value;
    // Scales to seven places, one per tick: ".5" reads as 5 and becomes 5,000,000 ticks, half a
    // second.
    for (size_t i = count; i < kDigits; ++i) fields.fraction *= 10;
    return true;
}

// "H:mm", "H:mm:ss" or "H:mm:ss.fffffff".
bool ReadTime(FieldReader& reader, Fields& fields) {
    auto hour = reader.Number(1, 2);
    auto minute = hour && reader.Skip(':') ? reader.Number(1, 2) : std::nullopt;
    if (!minute) return false;
    fields.hour = *hour;
    fields.minute = *minute;
    if (reader.Skip(':')) {
        auto second = reader.Number(1, 2);
        if (!second) return false;
        fields.second = *second;
        // A point must be followed by at least one digit, so "10:20:30." is refused.
        if (reader.Skip('.') && !ReadFraction(reader, fields)) return false;
    }
    return true;
}

// "Z", "+HH:mm", "-HH:mm", "+HHmm" or "+HH", at most fourteen hours either way.
bool ReadZone(FieldReader& reader, Fields& fields) {
    // "Z" leaves the offset at zero.
    if (reader.Skip('Z')) return true;
    const bool ahead = reader.Skip('+');
    if (!ahead && !reader.Skip('-')) return false;
    auto hours = reader.Number(2, 2);
    if (!hours) return false;
    const bool colon = reader.Skip(':');
    // Minutes may be left out only when the text ends right after the hours: "+02" reads, "+02:"
    // does not.
    auto minutes = reader.AtEnd() && !colon ? std::optional<int>(0) : reader.Number(2, 2);
    // The limit applies to the sum, so "+14:00" passes and "+14:30" does not.
    if (!minutes || *minutes >= 60 || *hours * 60 + *minutes > 14 * 60) return false;
    const std::int64_t offset =
        *hours * TimeSpan::TicksPerHour + *minutes * TimeSpan::TicksPerMinute;
    fields.offset = ahead ? offset : -offset;
    return true;
}

// Reads one run of a pattern letter into the fields; a day half is checked against the hour once
// every field is read.
bool ReadPatternRun(FieldReader& reader, Fields& fields, std::optional<bool>& afternoon,
                    char letter, int run) {
    const auto count = static_cast<size_t>(run);
    // "t" compares against "A" or "P", "tt" against the full "AM" or "PM".
    if (letter == 't' && run <= 2) {
        if (reader.Skip(std::string_view("AM").substr(0, count)))
            afternoon = false;
        else if (reader.Skip(std::string_view("PM").substr(0, count)))
            afternoon = true;
        return afternoon.has_value();
    }
    int* field = nullptr;
    switch (letter) {
        case 'y':
            field = &fields.year;
            break;
        case 'M':
            field = &fields.month;
            break;
        case 'd':
            field = &fields.day;
            break;
        case 'H':
            field = &fields.hour;
            break;
        case 'm':
            field = &fields.minute;
            break;
        case 's':
            field = &fields.second;
            break;
    }
    // Mirrors ToString, which copies other characters and overlong runs as text, so the same
    // characters must stand in the input.
    if (!field || (letter != 'y' && run > 2)) {
        for (int i = 0; i < run; ++i)
            if (!reader.Skip(letter)) return false;
        return true;
    }
    const bool fullYear = letter == 'y' && run > 2;
    // A single letter takes one or two digits, a double one exactly two. Short years land in
    // 2000..2099, so "24" becomes 2024.
    const auto value = fullYear ? reader.Number(4, 4) : reader.Number(run == 1 ? 1 : 2, 2);
    if (!value) return false;
    *field = letter == 'y' && !fullYear ? 2000 + *value : *value;
    return true;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kWhitespace = " \t\n\v\f\r";
    auto first = text.find_first_not_of(kWhitespace);
    // Without this, text made up of whitespace would pass npos to substr, which throws.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhitespace) - first + 1);
}

}  // namespace

DateTime::DateTime(std::int64_t ticks) : ticks_(ClampTicks(ticks)) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second,
                   int millisecond) {
    // Returning early leaves ticks_ at its initial 0, which is MinValue().
    if (!IsValid(year, month, day, hour, minute, second, millisecond)) {
        Log::Error("[DateTime] invalid date or time, using MinValue");
        return;
    }
    ticks_ = DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay +
             hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
             second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::MinValue() {
    return DateTime();
}
DateTime DateTime::MaxValue() {
    return DateTime(kMaxTicks);
}

DateTime DateTime::FromUnixTimeSeconds(std::int64_t seconds) {
    constexpr std::int64_t kMaxSeconds = kMaxTicks / TimeSpan::TicksPerSecond - kUnixEpochSeconds;
    // Checked in seconds, before the multiplication below could overflow. The upper bound is the
    // last whole second, so clamping there gives 23:59:59 without a fraction.
    if (seconds < -kUnixEpochSeconds || seconds > kMaxSeconds) {
        Log::Error("[DateTime] Unix time out of range, clamped");
        seconds = std::clamp(seconds, -kUnixEpochSeconds, kMaxSeconds);
    }
    return DateTime((seconds + kUnixEpochSeconds) * TimeSpan::TicksPerSecond);
}

// Reads date, time and zone in that order from the trimmed text, and each step runs only if text
// is left. A zone needs a time before it, so "2024-01-01Z" gives nullopt.
std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    FieldReader reader(Trim(text));
    Fields fields;
    if (!ReadDate(reader, fields)) return std::nullopt;
    if (!reader.AtEnd() && !((reader.Skip('T') || reader.Skip(' ')) && ReadTime(reader, fields)))
        return std::nullopt;
    if (!reader.AtEnd() && !ReadZone(reader, fields)) return std::nullopt;
    // Validation comes before the constructor, which would log and fall back to MinValue() instead
    // of reporting a failed parse.
    if (!reader.AtEnd() || !IsValid(fields.year, fields.month, fields.day, fields.hour,
                                    fields.minute, fields.second, 0))
        return std::nullopt;
    // A zoned time is the same instant on the local clock; one that falls outside the range
    // does not read.
    const std::int64_t ticks =
        DateTime(fields.year, fields.month, fields.day, fields.hour, fields.minute, fields.second)
            .Ticks() +
        fields.fraction - fields.offset;
    // Tested on the raw sum, because the constructor would clamp an instant pushed out of range by
    // its offset and return a wrong date. "0001-01-01T00:00Z" reads, but with "+01:00" it falls an
    // hour before the start.
    if (ticks < 0 || ticks > kMaxTicks) return std::nullopt;
    return DateTime(ticks);
}

// Walks the format in runs of equal characters, as ToString does, and lets ReadPatternRun match
// each run against the text. The text is not trimmed, so stray spaces make it fail.
std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view format) {
    FieldReader reader(text);
    Fields fields;
    // Parts the format does not name default to the first day, so "HH:mm" gives that time on
    // 0001-01-01.
    fields.year = 1;
    fields.month = 1;
    fields.day = 1;
    std::optional<bool> afternoon;
    for (size_t i = 0; i < format.size();) {
        const char c = format[i];
        const size_t end = std::min(format.find_first_not_of(c, i), format.size());
        const int run = static_cast<int>(end - i);
        i = end;
        if (!ReadPatternRun(reader, fields, afternoon, c, run)) return std::nullopt;
    }
    // The day half is compared only now because it may stand before the hour in the format. It
    // does not shift the hour: "21:30 PM" fits "HH:mm tt", "09:30 PM" does not.
    if (!reader.AtEnd() || (afternoon && *afternoon != (fields.hour >= 12)) ||
        !IsValid(fields.year, fields.month, fields.day, fields.hour, fields.minute, fields.second,
                 0))
        return std::nullopt;
    return DateTime(fields.year, fields.month, fields.day, fields.hour, fields.minute,
                    fields.second);
}

int DateTime::Year() const {
    return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).year;
}
int DateTime::Month() const {
    return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).month;
}
int DateTime::Day() const {
    return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).day;
}
int DateTime::Hour() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24);
}
int DateTime::Minute() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60);
}
int DateTime::Second() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60);
}

int DateTime::Millisecond() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000);
}

platform::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<platform::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

// Counts from January 1st of the same year, so February 1st gives 31 + 1 = 32.
int DateTime::DayOfYear() const {
    std::int64_t days = ticks_ / TimeSpan::TicksPerDay;
    return static_cast<int>(days - DaysFromCivil(CivilFromDays(days).year, 1, 1) + 1);
}

DateTime DateTime::Date() const {
    return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay);
}

// The sum saturates first and the constructor then clamps it, so a huge span ends at MinValue() or
// MaxValue() with a logged error.
DateTime DateTime::Add(TimeSpan span) const {
    return DateTime(SaturatingAdd(ticks_, span.Ticks()));
}

DateTime DateTime::AddSeconds(double seconds) const {
    return Add(TimeSpan::FromSeconds(seconds));
}
DateTime DateTime::AddMinutes(double minutes) const {
    return Add(TimeSpan::FromMinutes(minutes));
}
DateTime DateTime::AddHours(double hours) const {
    return Add(TimeSpan::FromHours(hours));
}
DateTime DateTime::AddDays(double days) const {
    return Add(TimeSpan::FromDays(days));
}

// Ticks are never negative, so dividing before the epoch is subtracted rounds down before 1970
// too: half a second before the epoch gives -1.
std::int64_t DateTime::ToUnixTimeSeconds() const {
    return ticks_ / TimeSpan::TicksPerSecond - kUnixEpochSeconds;
}

std::string DateTime::ToString() const {
    return ToString("MM/dd/yyyy HH:mm:ss");
}

// Splits the format into runs of one character. Each run is tried as a number, then as a day half,
// and is otherwise copied, so "dd/MM/yy" writes 2024-03-05 as "05/03/24".
std::string DateTime::ToString(std::string_view format) const {
    CivilDate date = CivilFromDays(ticks_ / TimeSpan::TicksPerDay);
    std::string out;
    for (size_t i = 0; i < format.size();) {
        char c = format[i];
        size_t end = format.find_first_not_of(c, i);
        int run = static_cast<int>((end == std::string_view::npos ? format.size() : end) - i);
        i += static_cast<size_t>(run);
        if (auto value = PatternValue(*this, date, c, run))
            out += Padded(*value, run);
        else if (auto half = c == 't' ? DayHalf(Hour(), run) : std::nullopt)
            out += *half;
        else
            out.append(static_cast<size_t>(run), c);
    }
    return out;
}

}  // namespace platform
