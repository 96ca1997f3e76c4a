/*
 * Builds, converts and compares rotations on top of glm. Functions that take an axis or a
 * direction normalise it first and test for the exact zero that Normalized() gives for a tiny
 * vector, so a zero-length axis is not turned into a rotation. RotateTowards uses Angle() to work
 * out what fraction of the turn to take, and shares with Slerp a helper that leaves t unclamped.
 */
#include "platform/math/Rotation.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"

namespace platform {
namespace {

// Orientations whose dot product is this close to 1 count as the same.
constexpr float kSameOrientationDot = 1.f - 1e-6f;
// |sin(pitch)| past which yaw and roll share an axis.
constexpr double kGimbalLockSine = 1.0 - 1e-6;

// Adding a full turn before fmod handles negatives: -90 becomes 270, while 90 becomes 450 and then
// 90. One turn is enough because asin and atan2 never go below -180 degrees.
float WrapDegrees(double degrees) {
    auto wrapped = static_cast<float>(std::fmod(degrees + 360.0, 360.0));
    // A tiny negative angle rounds up to 360 in float; it means 0.
    return wrapped >= 360.f ? 0.f : wrapped;
}

Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    return glm::normalize(glm::slerp(a, b, t));
}

Quaternion FromBasis(const Vector3& x, const Vector3& y, const Vector3& z) {
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

}  // namespace

Quaternion Euler(const Vector3& degrees) {
    return Euler(degrees.x, degrees.y, degrees.z);
}

Quaternion Euler(float x, float y, float z) {
    return AngleAxis(y, Up) * AngleAxis(x, Right) * AngleAxis(z, Forward);
}

Vector3 ToEuler(const Quaternion& rotation) {
    glm::dquat q = glm::normalize(glm::dquat(rotation));
    // Entries of the rotation matrix Ry * Rx * Rz that isolate each angle.
    double m02 = 2.0 * (q.x * q.z + q.w * q.y);
    double m10 = 2.0 * (q.x * q.y + q.w * q.z);
    double m11 = 1.0 - 2.0 * (q.x * q.x + q.z * q.z);
    double m12 = 2.0 * (q.y * q.z - q.w * q.x);
    double m20 = 2.0 * (q.x * q.z - q.w * q.y);
    double m22 = 1.0 - 2.0 * (q.x * q.x + q.y * q.y);
    double m00 = 1.0 - 2.0 * (q.y * q.y + q.z * q.z);
    double sinPitch = std::clamp(-m12, -1.0, 1.0);
    double pitch = std::asin(sinPitch);
    double yaw = 0.0;
    double roll = 0.0;
    // Both atan2 pairs carry a factor of cos(pitch), which cancels out here but vanishes near the
    // poles, leaving only rounding noise.
    if (std::fabs(sinPitch) < kGimbalLockSine) {
        yaw = std::atan2(m02, m22);
        roll = std::atan2(m10, m11);
    } else {
        // Only yaw minus roll survives at pitch 90, and yaw plus roll at -90: Euler(90, 50, 20)
        // comes back as about (90, 30, 0).
        yaw = std::atan2(-m20, m00);
    }
    constexpr double kToDegrees = 180.0 / 3.14159265358979323846;
    return {WrapDegrees(pitch * kToDegrees), WrapDegrees(yaw * kToDegrees),
            WrapDegrees(roll * kToDegrees)};
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    Vector3 unit = Normalized(axis);
    if (unit == Zero) return Identity;
    return glm::angleAxis(degrees * Mathf::Deg2Rad, unit);
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 z = Normalized(forward);
    if (z == Zero) return Identity;
    Vector3 x = Normalized(glm::cross(up, z));
    if (x == Zero) return FromToRotation(Forward, z);
    return FromBasis(x, glm::cross(z, x), z);
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    Vector3 a = Normalized(from);
    Vector3 b = Normalized(to);
    if (a == Zero || b == Zero) return Identity;
    float cosine = glm::dot(a, b);
    if (cosine >= kSameOrientationDot) return Identity;
    if (cosine <= -kSameOrientationDot) {
        // Half a turn about any axis square to `from`.
        Vector3 axis = Normalized(glm::cross(Right, a));
        // `from` lies along Right, so that cross product was zero; Up is then square to it.
        if (axis == Zero) axis = Normalized(glm::cross(Up, a));
        return Quaternion(0.f, axis.x, axis.y, axis.z);
    }
    Vector3 axis = glm::cross(a, b);
    // 1 + cos and the cross product's length sin are in the ratio cos(half) to sin(half), so
    // normalising gives the half-angle form without trigonometry. At 90 degrees, (1, axis) becomes
    // (0.707, 0.707 * axis).
    return glm::normalize(Quaternion(1.f + cosine, axis.x, axis.y, axis.z));
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Mathf::Clamp01(t);
    // q and -q are the same rotation; blending towards the nearer one takes the short way.
    Quaternion nearB = glm::dot(a, b) < 0.f ? -b : b;
    return glm::normalize(a * (1.f - t) + nearB * t);
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    // Also keeps the division below from dividing by zero. With 90 degrees to go and a delta of
    // 30, t is 1/3.
    if (angle == 0.f) return to;
    return SlerpUnclamped(from, to, std::min(1.f, maxDegreesDelta / angle));
}

float Angle(const Quaternion& a, const Quaternion& b) {
    // The dot product is the cosine of half the angle, hence the doubling below; its sign is
    // dropped because q and -q are equal orientations.
    float cosine = std::min(std::fabs(glm::dot(a, b)), 1.f);
    if (cosine > kSameOrientationDot) return 0.f;
    return std::acos(cosine) * 2.f * Mathf::Rad2Deg;
}

Quaternion Inverse(const Quaternion& q) {
    return glm::inverse(q);
}

}  // namespace platform
