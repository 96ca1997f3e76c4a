/*
 * Implements the vector helpers for two and three dimensions. Where the maths does not depend on
 * the size, the public overloads forward to one template, so a change there affects both; cross
 * products and plane projections are written out separately. The functions keep no state:
 * SmoothDamp's velocity belongs to the caller and has to be passed back in on the next call.
 */
#include "platform/math/Vectors.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"

namespace platform {
namespace {

constexpr float kNormalizeEpsilon = 1e-5f;
constexpr float kAngleEpsilon = 1e-15f;

// Both vector sizes share one body: V is glm::vec2 or glm::vec3.
template <class V>
V NormalizedOf(const V& v) {
    float magnitude = std::sqrt(glm::dot(v, v));
    return magnitude > kNormalizeEpsilon ? v / magnitude : V(0.f);
}

template <class V>
V MoveTowardsOf(const V& current, const V& target, float maxDistanceDelta) {
    V toTarget = target - current;
    float sqrDistance = glm::dot(toTarget, toTarget);
    // The zero test comes first because a negative delta would otherwise reach the division below.
    // The sign test matters too: squaring -3 gives 9, which would snap to a target 2 away instead
    // of backing off from it.
    if (sqrDistance == 0.f ||
        (maxDistanceDelta >= 0.f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

template <class V>
float AngleOf(const V& from, const V& to) {
    // One root of the product of the squared lengths gives the product of the lengths, so the
    // threshold applies to that product and not to either vector alone.
    float denominator = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denominator < kAngleEpsilon) return 0.f;
    // Rounding can put the cosine of parallel vectors just above 1, where acos returns NaN.
    float cosine = Mathf::Clamp(glm::dot(from, to) / denominator, -1.f, 1.f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

template <class V>
V ClampMagnitudeOf(const V& vector, float maxLength) {
    float sqrMagnitude = glm::dot(vector, vector);
    // Comparing squares avoids a root for short vectors, and a zero vector returns here before the
    // division. (3, 4) limited to 2 has 25 > 4 and becomes (1.2, 1.6).
    if (sqrMagnitude <= maxLength * maxLength) return vector;
    return vector / std::sqrt(sqrMagnitude) * maxLength;
}

template <class V>
V SmoothDampOf(const V& current, const V& target, V& currentVelocity, float smoothTime,
               float maxSpeed, float deltaTime) {
    // Keeps omega finite when the smooth time is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    // Limiting the lag limits the speed: with maxSpeed 10 and smoothTime 0.5 the spring sees a
    // target at most 5 away. `clampedTarget` is that nearer point.
    V change = ClampMagnitudeOf(current - target, maxSpeed * smoothTime);
    V clampedTarget = current - change;
    V temp = (currentVelocity + omega * change) * deltaTime;
    // Uses the old velocity through `temp`, so it must follow that line. From rest, 10 short of
    // the target and with the numbers above, velocity becomes about 10.7 and the position moves
    // about 0.62.
    currentVelocity = (currentVelocity - omega * temp) * decay;
    V output = clampedTarget + (change + temp) * decay;
    // Never overshoot the real target.
    if (glm::dot(target - current, output - target) > 0.f) {
        // The step went past the target as seen from `current`. Clearing the velocity as well
        // stops the next call from carrying on beyond it.
        output = target;
        currentVelocity = V(0.f);
    }
    return output;
}

}  // namespace

Vector2 Normalized(const Vector2& v) {
    return NormalizedOf(v);
}
Vector3 Normalized(const Vector3& v) {
    return NormalizedOf(v);
}
float Magnitude(const Vector2& v) {
    return std::sqrt(glm::dot(v, v));
}
float Magnitude(const Vector3& v) {
    return std::sqrt(glm::dot(v, v));
}
float SqrMagnitude(const Vector2& v) {
    return glm::dot(v, v);
}
float SqrMagnitude(const Vector3& v) {
    return glm::dot(v, v);
}
float Distance(const Vector2& a, const Vector2& b) {
    return Magnitude(a - b);
}
float Distance(const Vector3& a, const Vector3& b) {
    return Magnitude(a - b);
}
float Dot(const Vector2& a, const Vector2& b) {
    return glm::dot(a, b);
}
float Dot(const Vector3& a, const Vector3& b) {
    return glm::dot(a, b);
}
Vector3 Cross(const Vector3& a, const Vector3& b) {
    return glm::cross(a, b);
}

Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

// t outside [0, 1] extrapolates: from 0 to 10, t = 1.5 gives 15.
Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
    return a + (b - a) * t;
}
Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * t;
}

Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    return MoveTowardsOf(current, target, maxDistanceDelta);
}

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    return MoveTowardsOf(current, target, maxDistanceDelta);
}

float Angle(const Vector2& from, const Vector2& to) {
    return AngleOf(from, to);
}
float Angle(const Vector3& from, const Vector3& to) {
    return AngleOf(from, to);
}

float SignedAngle(const Vector2& from, const Vector2& to) {
    // The sign comes from the z part of the cross product: (1, 0) to (0, 1) gives 1, so +90.
    return AngleOf(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    // `axis` only picks the sign; the angle is still the full one between the vectors, not one
    // measured in the plane square to `axis`. Forward to Right about Up gives +90.
    return AngleOf(from, to) * Mathf::Sign(glm::dot(axis, glm::cross(from, to)));
}

Vector3 ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal) {
    float sqrMagnitude = glm::dot(planeNormal, planeNormal);
    if (sqrMagnitude < Mathf::Epsilon) return vector;
    // Dividing by the squared length lets the normal have any length: (1, 2, 3) with normal (0, 2,
    // 0) loses (0, 8, 0) / 4 and leaves (1, 0, 3).
    return vector - planeNormal * glm::dot(vector, planeNormal) / sqrMagnitude;
}

Vector3 Project(const Vector3& vector, const Vector3& onNormal) {
    float sqrMagnitude = glm::dot(onNormal, onNormal);
    if (sqrMagnitude < Mathf::Epsilon) return Zero;
    return onNormal * glm::dot(vector, onNormal) / sqrMagnitude;
}

Vector2 ClampMagnitude(const Vector2& vector, float maxLength) {
    return ClampMagnitudeOf(vector, maxLength);
}

Vector3 ClampMagnitude(const Vector3& vector, float maxLength) {
    return ClampMagnitudeOf(vector, maxLength);
}

Vector2 Scale(const Vector2& a, const Vector2& b) {
    return a * b;
}
Vector3 Scale(const Vector3& a, const Vector3& b) {
    return a * b;
}

Vector2 Reflect(const Vector2& inDirection, const Vector2& inNormal) {
    // The normal must be unit length, since nothing here divides by its length; which side it
    // faces does not matter. (1, -1) off (0, 1) gives (1, 1).
    return inDirection - 2.f * glm::dot(inNormal, inDirection) * inNormal;
}

Vector3 Reflect(const Vector3& inDirection, const Vector3& inNormal) {
    return inDirection - 2.f * glm::dot(inNormal, inDirection) * inNormal;
}

Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity,
                   float smoothTime, float maxSpeed, float deltaTime) {
    return SmoothDampOf(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                   float smoothTime, float maxSpeed, float deltaTime) {
    return SmoothDampOf(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

}  // namespace platform
