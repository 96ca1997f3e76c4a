/*
 * Computes the time on each call from one process-wide start and elapsed source, so replacing
 * either shifts Now at once. With a start of 12:00:00 and a source reading 90, Now gives 12:01:30.
 */
#include "platform/text/Clock.h"

namespace platform {
namespace {

struct ClockState {
    DateTime start{2026, 1, 1};
    std::function<double()> elapsed;
};

ClockState& State() {
    static ClockState state;
    return state;
}

}  // namespace

DateTime Clock::Now() {
    const auto& state = State();
    return state.elapsed ? state.start.AddSeconds(state.elapsed()) : state.start;
}

DateTime Clock::UtcNow() {
    return Now();
}
std::int64_t Clock::EpochSeconds() {
    return Now().ToUnixTimeSeconds();
}
void Clock::SetStart(DateTime start) {
    State().start = start;
}
// Whatever the source refers to must live until it is replaced, as each Now() calls it.
void Clock::SetElapsedSource(std::function<double()> source) {
    State().elapsed = std::move(source);
}

}  // namespace platform
