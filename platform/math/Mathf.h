#pragma once

#include <initializer_list>
#include <limits>

namespace platform {

// The engine's scalar helpers, with its exact edge-case behaviour (Sign(0) is 1, Lerp clamps t,
// RoundToInt rounds halves to even) so gameplay maths ported from it gives the same numbers.
class Mathf {
  public:
    Mathf() = delete;

    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI * 2.f / 360.f;
    static constexpr float Rad2Deg = 1.f / Deg2Rad;
    // The smallest positive float, as the engine defines it.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static float Clamp(float value, float min, float max);
    static int Clamp(int value, int min, int max);
    static float Clamp01(float value);

    static float Lerp(float a, float b, float t);
    static float LerpUnclamped(float a, float b, float t);
    // 0 when a == b.
    static float InverseLerp(float a, float b, float value);
    static float MoveTowards(float current, float target, float maxDelta);
    static bool Approximately(float a, float b);
    // Critically damped spring towards target; `currentVelocity` carries over between calls.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime);

    static float Sign(float f);
    static float Repeat(float t, float length);
    static float PingPong(float t, float length);

    // Shortest signed difference in degrees, in (-180, 180].
    static float DeltaAngle(float current, float target);
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    static float LerpAngle(float a, float b, float t);

    // Out of int range (or NaN) these give INT_MIN, as the engine's x86 builds do.
    static int RoundToInt(float f);
    static int FloorToInt(float f);
    static int CeilToInt(float f);

    static float Abs(float f);
    static int Abs(int value);
    static float Min(float a, float b);
    static int Min(int a, int b);
    static float Max(float a, float b);
    static int Max(int a, int b);
    // An empty list gives 0.
    static float Min(std::initializer_list<float> values);
    static int Min(std::initializer_list<int> values);
    static float Max(std::initializer_list<float> values);
    static int Max(std::initializer_list<int> values);
};

}  // namespace platform
