#pragma once

#include "platform/math/MathTypes.h"

// Vector helpers with the engine's semantics: normalising a (near-)zero vector gives zero, angles
// are in degrees, Lerp clamps t.
namespace platform {

inline constexpr Vector3 Zero{0.f, 0.f, 0.f};
inline constexpr Vector3 One{1.f, 1.f, 1.f};
inline constexpr Vector3 Up{0.f, 1.f, 0.f};
inline constexpr Vector3 Down{0.f, -1.f, 0.f};
inline constexpr Vector3 Left{-1.f, 0.f, 0.f};
inline constexpr Vector3 Right{1.f, 0.f, 0.f};
inline constexpr Vector3 Forward{0.f, 0.f, 1.f};
inline constexpr Vector3 Back{0.f, 0.f, -1.f};

// Zero when the magnitude is at most 1e-5.
Vector2 Normalized(const Vector2& v);
Vector3 Normalized(const Vector3& v);
float Magnitude(const Vector2& v);
float Magnitude(const Vector3& v);
float SqrMagnitude(const Vector2& v);
float SqrMagnitude(const Vector3& v);
float Distance(const Vector2& a, const Vector2& b);
float Distance(const Vector3& a, const Vector3& b);
float Dot(const Vector2& a, const Vector2& b);
float Dot(const Vector3& a, const Vector3& b);
Vector3 Cross(const Vector3& a, const Vector3& b);

Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t);
Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t);
Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);

// Unsigned, in [0, 180]; 0 when either vector is (near) zero.
float Angle(const Vector2& from, const Vector2& to);
float Angle(const Vector3& from, const Vector3& to);
// Positive counter-clockwise.
float SignedAngle(const Vector2& from, const Vector2& to);
// Positive when the turn from `from` to `to` is clockwise looking down `axis`.
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);

// A (near-)zero normal leaves the vector unchanged.
Vector3 ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal);
// A (near-)zero normal gives zero.
Vector3 Project(const Vector3& vector, const Vector3& onNormal);
Vector2 ClampMagnitude(const Vector2& vector, float maxLength);
Vector3 ClampMagnitude(const Vector3& vector, float maxLength);
Vector2 Scale(const Vector2& a, const Vector2& b);
Vector3 Scale(const Vector3& a, const Vector3& b);
Vector2 Reflect(const Vector2& inDirection, const Vector2& inNormal);
Vector3 Reflect(const Vector3& inDirection, const Vector3& inNormal);

// The vector form of Mathf::SmoothDamp; the speed limit applies to the whole vector.
Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity,
                   float smoothTime, float maxSpeed, float deltaTime);
Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                   float smoothTime, float maxSpeed, float deltaTime);

}  // namespace platform
