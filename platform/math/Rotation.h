#pragma once

#include "platform/math/MathTypes.h"
#include "platform/math/Vectors.h"

// Quaternion helpers with the engine's conventions: angles in degrees, Euler angles applied
// about Z, then X, then Y.
namespace platform {

inline constexpr Quaternion Identity{1.f, 0.f, 0.f, 0.f};

// q = AngleAxis(y, Up) * AngleAxis(x, Right) * AngleAxis(z, Forward).
Quaternion Euler(const Vector3& degrees);
Quaternion Euler(float x, float y, float z);
// The angles Euler() would take to give q, each in [0, 360). Looking straight up or down, the
// roll folds into the yaw and z reads 0.
Vector3 ToEuler(const Quaternion& q);
// A (near-)zero axis gives Identity.
Quaternion AngleAxis(float degrees, const Vector3& axis);
// Z along `forward`, Y as close to `up` as it allows. A zero forward gives Identity; an `up`
// parallel to forward gives the shortest turn from Forward.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Up);
// The shortest rotation taking `from`'s direction to `to`'s.
Quaternion FromToRotation(const Vector3& from, const Vector3& to);
// Both take the shorter way round and clamp t to [0, 1].
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
// Turns at most maxDegreesDelta towards `to`; a negative delta turns away.
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
// Degrees between two orientations, in [0, 180].
float Angle(const Quaternion& a, const Quaternion& b);
Quaternion Inverse(const Quaternion& q);

}  // namespace platform
