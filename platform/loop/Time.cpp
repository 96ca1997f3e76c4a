/*
 * Holds the game clock in one static record that the frame and fixed-step calls advance and the
 * getters read. BeginFrame moves scaled and unscaled time on; fixed time then catches up one
 * BeginFixedStep at a time while FixedStepDue holds. Until EndFixedStep, time() and deltaTime()
 * answer with the fixed values.
 */
#include "platform/loop/Time.h"

namespace platform {
namespace {

struct Clock {
    double time = 0.0;
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    float deltaTime = 0.f;
    float unscaledDeltaTime = 0.f;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1.f;
    int frameCount = 0;
    bool inFixedStep = false;
};

Clock& State() {
    static Clock clock;
    return clock;
}

}  // namespace

double Time::time() {
    return State().inFixedStep ? State().fixedTime : State().time;
}
float Time::deltaTime() {
    return State().inFixedStep ? State().fixedDeltaTime : State().deltaTime;
}
double Time::unscaledTime() {
    return State().unscaledTime;
}
float Time::unscaledDeltaTime() {
    return State().unscaledDeltaTime;
}
double Time::fixedTime() {
    return State().fixedTime;
}
float Time::fixedDeltaTime() {
    return State().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float seconds) {
    // A step of 0 would never let fixed time catch up, so FixedStepDue would stay true.
    if (seconds > 0.f) State().fixedDeltaTime = seconds;
}
float Time::timeScale() {
    return State().timeScale;
}
void Time::SetTimeScale(float scale) {
    State().timeScale = scale < 0.f ? 0.f : scale;
}
int Time::frameCount() {
    return State().frameCount;
}
double Time::realtimeSinceStartup() {
    return State().unscaledTime;
}
bool Time::inFixedTimeStep() {
    return State().inFixedStep;
}

void Time::Reset() {
    State() = Clock{};
}

// A time scale of 0 freezes scaled time, yet unscaled time and frameCount still advance.
void Time::BeginFrame(double unscaledDelta) {
    auto& s = State();
    s.unscaledDeltaTime = float(unscaledDelta);
    s.unscaledTime += unscaledDelta;
    s.deltaTime = float(unscaledDelta * s.timeScale);
    s.time += unscaledDelta * s.timeScale;
    ++s.frameCount;
}

// From zero, a 0.05 frame with a 0.02 step gives two steps; the remaining 0.01 carries over to the
// next frame.
bool Time::FixedStepDue() {
    auto& s = State();
    // A small tolerance keeps float rounding from dropping a step that is exactly due.
    return s.fixedTime + s.fixedDeltaTime <= s.time + 1e-9;
}

void Time::BeginFixedStep() {
    auto& s = State();
    s.fixedTime += s.fixedDeltaTime;
    s.inFixedStep = true;
}

void Time::EndFixedStep() {
    State().inFixedStep = false;
}

}  // namespace platform
