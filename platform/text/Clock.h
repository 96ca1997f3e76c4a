#pragma once

#include <cstdint>
#include <functional>

#include "platform/text/DateTime.h"

namespace platform {

// The local clock: a fixed start plus the seconds elapsed since it. The frame loop hands in its
// virtual clock as the elapsed source, so headless runs see time pass deterministically. There
// are no time zones: local and universal time are the same.
class Clock {
  public:
    Clock() = delete;

    static DateTime Now();
    static DateTime UtcNow();
    // Now() as whole seconds since 1970-01-01, rounded down.
    static std::int64_t EpochSeconds();

    // The default start is 2026-01-01 00:00:00.
    static void SetStart(DateTime start);
    // An empty function restores the default source, which reads 0.
    static void SetElapsedSource(std::function<double()> source);
};

}  // namespace platform
