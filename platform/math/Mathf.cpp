/*
 * Stateless scalar maths for clamping, interpolation, angles, rounding and smoothing. The angle
 * functions build on DeltaAngle, which like PingPong builds on Repeat, so a change to Repeat
 * reaches them all. The float-to-int conversions work in double and end in ToIntOrMin.
 */
#include "platform/math/Mathf.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace platform {
namespace {

// The test is a negated range check so that NaN, which fails both comparisons, also gives INT_MIN.
// Casting such a value directly would be undefined behaviour.
int ToIntOrMin(double d) {
    // INT_MAX + 1 is exact in double; anything at or past it does not fit.
    if (!(d >= static_cast<double>(INT_MIN) && d < static_cast<double>(INT_MAX) + 1.0))
        return INT_MIN;
    return static_cast<int>(d);
}

}  // namespace

float Mathf::Clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

int Mathf::Clamp(int value, int min, int max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

float Mathf::Clamp01(float value) {
    return Clamp(value, 0.f, 1.f);
}

float Mathf::Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}

float Mathf::LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

float Mathf::InverseLerp(float a, float b, float value) {
    if (a == b) return 0.f;
    return Clamp01((value - a) / (b - a));
}

// Returns the target itself once within reach, so repeated calls settle exactly. A negative
// maxDelta moves away from the target.
float Mathf::MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

bool Mathf::Approximately(float a, float b) {
    // The tolerance scales with the larger magnitude. The Epsilon term keeps it above zero,
    // without which 0 and 0 would fail the strict comparison.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                        float maxSpeed, float deltaTime) {
    // Keeps the division below finite when smoothTime is 0.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.f / smoothTime;
    float x = omega * deltaTime;
    // Cheap approximation of exp(-x), accurate enough for the spring.
    float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    // Limits speed by limiting the distance the spring sees: maxSpeed 10 with smoothTime 0.5
    // allows 5 units.
    float maxChange = maxSpeed * smoothTime;
    float change = Clamp(current - target, -maxChange, maxChange);
    float clampedTarget = current - change;
    float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = clampedTarget + (change + temp) * decay;
    // Never overshoot the real target.
    if ((target - current > 0.f) == (output > target)) {
        // Both sides of the test are true for a rise past the target and both false for a fall to
        // or past it, so one comparison serves both directions.
        output = target;
        currentVelocity = 0.f;
    }
    return output;
}

float Mathf::Sign(float f) {
    return f >= 0.f ? 1.f : -1.f;
}

// Rounding down makes negative input wrap upwards: Repeat(-1, 5) is -1 + 5 = 4. The clamp absorbs
// rounding error, so the result can equal length.
float Mathf::Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.f, length);
}

// Folds the second half of a double-length cycle back: PingPong(7, 5) is 5 - |7 - 5| = 3.
float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.f);
    return length - std::fabs(t - length);
}

// From 350 to 10, -340 repeats to 20; from 10 to 350, 340 becomes -20.
float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.f);
    if (delta > 180.f) delta -= 360.f;
    return delta;
}

// The result is not wrapped to 0..360: from 350 towards 10 by 15 gives 365.
float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

int Mathf::RoundToInt(float f) {
    double d = f;
    double floor = std::floor(d);
    double fraction = d - floor;
    // An exact half goes up only from an odd floor: 2.5 gives 2, 3.5 gives 4 and -1.5 gives -2.
    bool up = fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0.0);
    return ToIntOrMin(up ? floor + 1.0 : floor);
}

int Mathf::FloorToInt(float f) {
    return ToIntOrMin(std::floor(static_cast<double>(f)));
}

int Mathf::CeilToInt(float f) {
    return ToIntOrMin(std::ceil(static_cast<double>(f)));
}

float Mathf::Abs(float f) {
    return std::fabs(f);
}
// INT_MIN has no positive counterpart; it wraps to itself instead of overflowing.
int Mathf::Abs(int value) {
    auto magnitude = static_cast<unsigned>(value);
    return static_cast<int>(value < 0 ? 0u - magnitude : magnitude);
}
// Comparisons with NaN are false, so b is returned when either argument is NaN.
float Mathf::Min(float a, float b) {
    return a < b ? a : b;
}
int Mathf::Min(int a, int b) {
    return a < b ? a : b;
}
float Mathf::Max(float a, float b) {
    return a > b ? a : b;
}
int Mathf::Max(int a, int b) {
    return a > b ? a : b;
}

float Mathf::Min(std::initializer_list<float> values) {
    // std::min on an empty list is undefined, so the size is tested first.
    return values.size() == 0 ? 0.f : std::min(values);
}

int Mathf::Min(std::initializer_list<int> values) {
    return values.size() == 0 ? 0 : std::min(values);
}

float Mathf::Max(std::initializer_list<float> values) {
    return values.size() == 0 ? 0.f : std::max(values);
}

int Mathf::Max(std::initializer_list<int> values) {
    return values.size() == 0 ? 0 : std::max(values);
}

}  // namespace platform
