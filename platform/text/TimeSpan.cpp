/*
 * Builds durations from fractional units: each factory passes its unit's length in milliseconds to
 * Interval, which rounds, limits and converts to ticks.
 */
#include "platform/text/TimeSpan.h"

#include <algorithm>
#include <cmath>

#include "platform/log/Log.h"

namespace platform {
namespace {

// Dividing first means that the later multiplication back to ticks cannot overflow.
constexpr double kMaxMilliseconds = static_cast<double>(INT64_MAX / TimeSpan::TicksPerMillisecond);

TimeSpan Interval(double value, double millisecondsPerUnit) {
    double milliseconds = value * millisecondsPerUnit;
    if (std::isnan(milliseconds)) {
        Log::Error("[TimeSpan] NaN duration, using zero");
        return {};
    }
    // Adding half a unit away from zero and cutting the fraction rounds halves outward: 0.0625
    // seconds is 62.5 ms and becomes 63, and -62.5 becomes -63.
    double rounded = std::trunc(milliseconds + (milliseconds >= 0 ? 0.5 : -0.5));
    if (std::fabs(rounded) > kMaxMilliseconds)
        Log::Error("[TimeSpan] duration out of range, clamped");
    rounded = std::clamp(rounded, -kMaxMilliseconds, kMaxMilliseconds);
    return TimeSpan(static_cast<std::int64_t>(rounded) * TimeSpan::TicksPerMillisecond);
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return Interval(seconds, 1000.0);
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
    return Interval(minutes, 60'000.0);
}
TimeSpan TimeSpan::FromHours(double hours) {
    return Interval(hours, 3'600'000.0);
}
TimeSpan TimeSpan::FromDays(double days) {
    return Interval(days, 86'400'000.0);
}

}  // namespace platform
