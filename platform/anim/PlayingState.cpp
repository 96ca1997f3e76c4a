/*
 * Tracks a state's normalized time and the window its last Advance covered, so that a point is
 * found even when a step jumps over it.
 */
#include "platform/anim/PlayingState.h"

#include <algorithm>
#include <cmath>

namespace platform {
void PlayingState::Enter(int state, double normalizedTime) {
    state_ = state;
    time_ = normalizedTime;
    from_ = to_ = normalizedTime;
    fromIncluded_ = false;
    start_ = normalizedTime;
    startIncluded_ = true;
}

void PlayingState::Advance(double delta) {
    from_ = start_;
    fromIncluded_ = startIncluded_;
    time_ += delta;
    to_ = time_;
    start_ = time_;
    startIncluded_ = false;
}

// Leaves start_ alone, so the next Advance covers the jump too. When looping, 1.3 becomes 2;
// otherwise 0.4 becomes 1 and 1.3 stays.
void PlayingState::JumpToEnd(bool loop) {
    time_ = loop ? std::floor(time_) + 1.0 : std::max(time_, 1.0);
}

// The window's start counts only in the first Advance after Enter; later it was the end of the
// window before, and would pass twice.
bool PlayingState::Passed(double point) const {
    const bool afterStart =
        fromIncluded_ ? point >= from_ - kTolerance : point > from_ + kTolerance;
    return afterStart && point <= to_ + kTolerance;
}

int PlayingState::FirstPlay() const {
    return std::max(0, int(std::floor(from_ - kTolerance)));
}
int PlayingState::LastPlay() const {
    return int(std::floor(to_ + kTolerance));
}

bool PlayingState::ExitTimeReached(double exitTime, bool loop) const {
    // In a looping state an exit time within a play comes back with every play.
    if (!loop || exitTime >= 1.0) return time_ + kTolerance >= exitTime;
    // With exit time 0.75 and a window from 1.6 to 1.8, play 1 gives 1.75, which is inside.
    for (int play = FirstPlay(); play <= LastPlay(); ++play)
        if (Passed(play + exitTime)) return true;
    return false;
}

}  // namespace platform
