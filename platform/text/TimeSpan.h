/*
 * Holds a duration as one signed 64-bit tick count, from which the components, totals, comparisons
 * and arithmetic are all derived. The From factories work in whole milliseconds, while the tick
 * constructor keeps full precision.
 */
#pragma once

#include <compare>
#include <cstdint>

namespace platform {

// A signed duration in ticks of 100 ns.
class TimeSpan {
  public:
    // Each constant builds on the one before, so they stay consistent with the tick length.
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = TicksPerMillisecond * 1000;
    static constexpr std::int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr std::int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr std::int64_t TicksPerDay = TicksPerHour * 24;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}

    // Rounded to the nearest millisecond, as the engine's runtime does.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);

    constexpr std::int64_t Ticks() const { return ticks_; }
    // Whole components; all share the duration's sign.
    int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    // Integer division drops the smaller units and the remainder drops the larger ones, both
    // toward zero: minus 90 minutes reads as -1 hour and -30 minutes.
    int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
    double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    // The division is done in double and keeps the fraction: 90 minutes gives 1.5 here but 1 from
    // Hours.
    double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }

    // Defaulting this also supplies equality, and both compare the ticks.
    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;
    friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) {
        return TimeSpan(a.ticks_ + b.ticks_);
    }
    friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) {
        return TimeSpan(a.ticks_ - b.ticks_);
    }
    friend constexpr TimeSpan operator-(TimeSpan a) { return TimeSpan(-a.ticks_); }

  private:
    // A default-constructed span is therefore zero.
    std::int64_t ticks_ = 0;
};

}  // namespace platform
