#pragma once

namespace platform {

// Where one playing state is, and the stretch of normalised time its latest step covered:
// the events and exit times in that stretch were passed by the step.
class PlayingState {
  public:
    // Normalised times and transition clocks are sums of float frame times: a point reached
    // within this much of a step's end counts as reached by that step, so frame counts do not
    // hang on rounding.
    static constexpr double kTolerance = 1e-5;

    int state() const { return state_; }
    double time() const { return time_; }

    void Enter(int state, double normalizedTime);
    void Leave() { state_ = -1; }
    void Advance(double delta);
    // Moves to the end of the current play; the next step passes what lies on the way.
    void JumpToEnd(bool loop);

    // Whether the latest step passed `point`; a state just entered counts its starting point.
    bool Passed(double point) const;
    // The plays (0 for the first) the latest step covered, for points within a play.
    int FirstPlay() const;
    int LastPlay() const;
    bool ExitTimeReached(double exitTime, bool loop) const;

  private:
    int state_ = -1;
    double time_ = 0.0;
    double from_ = 0.0, to_ = 0.0;
    bool fromIncluded_ = false;
    // Where the next step's stretch starts.
    double start_ = 0.0;
    bool startIncluded_ = true;
};

}  // namespace platform
