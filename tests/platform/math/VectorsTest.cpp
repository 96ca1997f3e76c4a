/*
 * Checks the vector helpers against small hand-worked numbers, in two and three dimensions where
 * both overloads are used. Values that pass through rounding are compared with a tolerance, while
 * results that must be exact, such as the zero vector or a reached target, use plain equality.
 * Much of the weight lies on limits: near-zero lengths, steps past the target, zero normals and
 * capped speeds.
 */
#include <gtest/gtest.h>

#include "platform/math/Mathf.h"
#include "platform/math/Vectors.h"

namespace platform {
namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Vectors, AxesFollowTheEngineConvention) {
    // The order of the arguments fixes the handedness: swapping them would give Back.
    ExpectNear(Cross(Right, Up), Forward);
    ExpectNear(Up + Down + Left + Right + Forward + Back, Zero);
    EXPECT_EQ(One, Vector3(1.f));
}

TEST(Vectors, NormalizingANearZeroVectorGivesZero) {
    ExpectNear(Normalized(Vector3(3.f, 4.f, 0.f)), {0.6f, 0.8f, 0.f});
    EXPECT_EQ(Normalized(Zero), Zero);
    // The cut-off lies between the lengths used here: 1e-6 and 1e-5 count as zero, 2e-5 is still
    // scaled up to a unit vector.
    EXPECT_EQ(Normalized(Vector3(1e-6f, 0.f, 0.f)), Zero);
    EXPECT_EQ(Normalized(Vector2(0.f, 1e-5f)), Vector2(0.f));
    ExpectNear(Normalized(Vector3(2e-5f, 0.f, 0.f)), Right);
}

TEST(Vectors, LengthsAndProducts) {
    EXPECT_FLOAT_EQ(Magnitude(Vector3(2.f, 3.f, 6.f)), 7.f);
    EXPECT_FLOAT_EQ(SqrMagnitude(Vector2(3.f, 4.f)), 25.f);
    EXPECT_FLOAT_EQ(Distance(Vector3(1.f, 1.f, 1.f), Vector3(1.f, 4.f, 5.f)), 5.f);
    EXPECT_FLOAT_EQ(Dot(Vector2(1.f, 2.f), Vector2(3.f, 4.f)), 11.f);
    EXPECT_EQ(Scale(Vector3(1.f, 2.f, 3.f), Vector3(2.f, 0.f, -1.f)), Vector3(2.f, 0.f, -3.f));
}

TEST(Vectors, LerpClampsAndMoveTowardsStops) {
    ExpectNear(Lerp(Zero, Vector3(10.f), 2.f), Vector3(10.f));
    ExpectNear(LerpUnclamped(Zero, Vector3(10.f), 2.f), Vector3(20.f));
    ExpectNear(MoveTowards(Zero, Vector3(10.f, 0.f, 0.f), 3.f), {3.f, 0.f, 0.f});
    ExpectNear(MoveTowards(Zero, Vector3(1.f, 0.f, 0.f), 3.f), {1.f, 0.f, 0.f});
    // A negative step moves away, as the engine's does.
    ExpectNear(MoveTowards(Zero, Vector3(10.f, 0.f, 0.f), -1.f), {-1.f, 0.f, 0.f});
    // The distance is exactly the step, since (3, 4) has length 5, and the result must equal the
    // target without rounding.
    EXPECT_EQ(MoveTowards(Vector2(1.f, 1.f), Vector2(4.f, 5.f), 5.f), Vector2(4.f, 5.f));
}

TEST(Vectors, AnglesAreDegreesAndSignedByTurnDirection) {
    EXPECT_FLOAT_EQ(Angle(Right, Up), 90.f);
    EXPECT_FLOAT_EQ(Angle(Right, Left), 180.f);
    EXPECT_FLOAT_EQ(Angle(Zero, Right), 0.f);
    EXPECT_NEAR(Angle(Vector3(1.f, 1.f, 0.f), Right), 45.f, 1e-4f);
    // The sign is taken about the third argument: turning from Forward to Right is positive about
    // Up. The 2D overload counts counter-clockwise as positive.
    EXPECT_FLOAT_EQ(SignedAngle(Forward, Right, Up), 90.f);
    EXPECT_FLOAT_EQ(SignedAngle(Forward, Left, Up), -90.f);
    EXPECT_FLOAT_EQ(SignedAngle(Vector2(1.f, 0.f), Vector2(0.f, 1.f)), 90.f);
    EXPECT_FLOAT_EQ(SignedAngle(Vector2(0.f, 1.f), Vector2(1.f, 0.f)), -90.f);
}

TEST(Vectors, ProjectionsReflectionAndClamp) {
    // The normal need not have unit length. A zero normal describes no plane and leaves the vector
    // as it was.
    ExpectNear(ProjectOnPlane(Vector3(1.f, 2.f, 3.f), Vector3(0.f, 5.f, 0.f)), {1.f, 0.f, 3.f});
    ExpectNear(ProjectOnPlane(Vector3(1.f, 2.f, 3.f), Zero), {1.f, 2.f, 3.f});
    ExpectNear(Project(Vector3(1.f, 2.f, 3.f), Vector3(0.f, 5.f, 0.f)), {0.f, 2.f, 0.f});
    ExpectNear(Project(Vector3(1.f, 2.f, 3.f), Zero), Zero);
    ExpectNear(Reflect(Vector3(1.f, -1.f, 0.f), Up), {1.f, 1.f, 0.f});
    EXPECT_EQ(Reflect(Vector2(1.f, -1.f), Vector2(0.f, 1.f)), Vector2(1.f, 1.f));
    ExpectNear(ClampMagnitude(Vector3(3.f, 4.f, 0.f), 2.5f), {1.5f, 2.f, 0.f});
    ExpectNear(ClampMagnitude(Right, 2.f), Right);
}

TEST(Vectors, SmoothDampSettlesOnTheTarget) {
    Vector3 velocity = Zero;
    Vector3 value = Zero;
    const Vector3 target{3.f, 0.f, 4.f};
    // 200 frames of 0.02 make 4 seconds. The target is 5 away, which takes 2.5 seconds at the
    // limit of 2, leaving time to settle. The velocity must be carried from call to call.
    for (int frame = 0; frame < 200; ++frame) {
        Vector3 next = SmoothDamp(value, target, velocity, 0.3f, 2.f, 0.02f);
        // The speed limit holds for the whole vector, not per axis.
        EXPECT_LE(Distance(next, value), 2.f * 0.02f + 1e-4f);
        value = next;
    }
    ExpectNear(value, target, 1e-3f);
    Vector2 velocity2{0.f};
    Vector2 value2 =
        SmoothDamp(Vector2(0.f), Vector2(10.f, 0.f), velocity2, 1.f, Mathf::Infinity, 0.1f);
    EXPECT_NEAR(value2.x, 0.172636f, 1e-5f);
}

}  // namespace
}  // namespace platform
