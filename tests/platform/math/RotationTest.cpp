/*
 * Checks the quaternion helpers by applying them to known directions and by comparing results with
 * rotations built from Euler angles in degrees. Euler is pinned first, against hand-worked axis
 * turns and a literal quaternion, and the later cases then use it as their yardstick. Rotations
 * are compared through Mismatch, which ignores the overall sign of a quaternion, and vectors
 * component by component through ExpectNear. Degenerate inputs such as zero vectors, parallel
 * directions and vertical pitch have expected values of their own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/math/Rotation.h"

namespace platform {
namespace {

// How far apart two quaternions are as rotations (q and -q are the same rotation).
float Mismatch(const Quaternion& a, const Quaternion& b) {
    // Tracks the largest component gap against b and against -b, and the smaller one wins. For a =
    // (1, 0, 0, 0) and b = (-1, 0, 0, 0) the gaps are 2 and 0, so the mismatch is 0.
    float same = 0.f;
    float opposite = 0.f;
    for (int i = 0; i < 4; ++i) {
        same = std::max(same, std::fabs(a[i] - b[i]));
        opposite = std::max(opposite, std::fabs(a[i] + b[i]));
    }
    return std::min(same, opposite);
}

void ExpectSameRotation(const Quaternion& actual, const Quaternion& expected) {
    EXPECT_LT(Mismatch(actual, expected), 1e-5f) << "actual euler " << ToEuler(actual).x << ", "
                                                 << ToEuler(actual).y << ", " << ToEuler(actual).z;
}

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Rotation, EulerTurnsAxesTheEngineWay) {
    struct Case {
        Vector3 euler;
        Vector3 from;
        Vector3 to;
    };
    // The cases with two angles fix the order Z, then X, then Y. For {90, 90, 0} the pitch takes
    // Forward to Down and the yaw leaves it there; yawing first would end at Right instead.
    const Case cases[] = {
        {{0.f, 90.f, 0.f}, Forward, Right},  // yaw right
        {{90.f, 0.f, 0.f}, Forward, Down},   // pitch down
        {{0.f, 0.f, 90.f}, Right, Up},       // roll counter-clockwise
        {{0.f, 0.f, 90.f}, Up, Left},       {{90.f, 90.f, 0.f}, Forward, Down},  // X before Y
        {{0.f, 90.f, 90.f}, Up, Forward},                                        // Z before Y
        {{90.f, 0.f, 90.f}, Up, Left},                                           // Z before X
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.euler.x << ", " << c.euler.y << ", " << c.euler.z);
        ExpectNear(Euler(c.euler) * c.from, c.to);
    }
    // A 90 degree turn stores the cosine and sine of 45 degrees, both 0.7071068, in w (the first
    // argument) and y (the third).
    ExpectSameRotation(Euler(0.f, 90.f, 0.f), Quaternion(0.7071068f, 0.f, 0.7071068f, 0.f));
    ExpectSameRotation(Euler(Zero), Identity);
}

TEST(Rotation, ToEulerRoundTripsIntoZeroTo360) {
    // Pitch stays outside the range from 90 to 270 here, because angles inside it come back in
    // another, equivalent form.
    const Vector3 cases[] = {{0.f, 0.f, 0.f},     {10.f, 20.f, 30.f},  {350.f, 45.f, 270.f},
                             {80.f, 300.f, 10.f}, {275.f, 179.f, 1.f}, {0.f, 180.f, 0.f},
                             {45.f, 0.f, 359.f}};
    for (const auto& euler : cases) {
        SCOPED_TRACE(testing::Message() << euler.x << ", " << euler.y << ", " << euler.z);
        // The tolerance is in degrees. Floats near 350 are about 3e-5 apart, so the default of
        // 1e-5 would demand an exact match.
        ExpectNear(ToEuler(Euler(euler)), euler, 2e-3f);
    }
}

TEST(Rotation, ToEulerGivesTheEquivalentCanonicalAngles) {
    struct Case {
        Vector3 euler;
        Vector3 expected;
    };
    // Pitch 100 becomes 180 - 100 = 80 with yaw and roll turned by 180. At vertical pitch, yaw and
    // roll share one axis: looking down leaves 30 - 20 = 10 of yaw, looking up 30 + 20 = 50.
    const Case cases[] = {
        {{-10.f, -20.f, -30.f}, {350.f, 340.f, 330.f}},
        {{100.f, 0.f, 0.f}, {80.f, 180.f, 180.f}},  // pitch past vertical flips yaw and roll
        {{90.f, 30.f, 20.f}, {90.f, 10.f, 0.f}},    // straight down: roll folds into yaw
        {{270.f, 30.f, 20.f}, {270.f, 50.f, 0.f}},  // straight up
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.euler.x << ", " << c.euler.y << ", " << c.euler.z);
        Vector3 euler = ToEuler(Euler(c.euler));
        ExpectNear(euler, c.expected, 2e-2f);
        ExpectSameRotation(Euler(euler), Euler(c.euler));
        // The range is half open and checked without tolerance: a roll of -0.01 would pass the
        // comparison above for an expected 0, but must fail here.
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(euler[i], 0.f);
            EXPECT_LT(euler[i], 360.f);
        }
    }
}

TEST(Rotation, AngleAxisNormalisesItsAxis) {
    ExpectSameRotation(AngleAxis(90.f, Up), Euler(0.f, 90.f, 0.f));
    ExpectSameRotation(AngleAxis(90.f, Vector3(0.f, 5.f, 0.f)), Euler(0.f, 90.f, 0.f));
    ExpectSameRotation(AngleAxis(-30.f, Right), Euler(-30.f, 0.f, 0.f));
    // A zero axis has no direction to normalise, so the result must be the identity and not NaN.
    ExpectSameRotation(AngleAxis(30.f, Zero), Identity);
}

TEST(Rotation, LookRotationPointsForwardAlongItsArgument) {
    struct Case {
        Vector3 forward;
        Vector3 up;
        Vector3 euler;
    };
    // Positive pitch looks down, so {1, 1, 0}, which points 45 degrees upwards, needs 360 - 45 =
    // 315. With Right as up, the roll is 90 degrees clockwise, written as 270.
    const Case cases[] = {
        {Right, Up, {0.f, 90.f, 0.f}},
        {Back, Up, {0.f, 180.f, 0.f}},
        {{1.f, 1.f, 0.f}, Up, {315.f, 90.f, 0.f}},
        {Forward, Right, {0.f, 0.f, 270.f}},
        {{0.f, 0.f, 3.f}, {0.f, 1.f, 1.f}, {0.f, 0.f, 0.f}},  // up need not be square to forward
        {Up, Up, {270.f, 0.f, 0.f}},                          // up parallel to forward
        {Down, Up, {90.f, 0.f, 0.f}},
        {Zero, Up, {0.f, 0.f, 0.f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.forward.x << ", " << c.forward.y << ", " << c.forward.z);
        ExpectSameRotation(LookRotation(c.forward, c.up), Euler(c.euler));
    }
}

TEST(Rotation, FromToRotationTurnsOneDirectionOntoTheOther) {
    struct Case {
        Vector3 from;
        Vector3 to;
    };
    const Case cases[] = {{Forward, Right}, {{0.f, 0.f, 5.f}, {0.f, 3.f, 0.f}},
                          {Forward, Back},  {Right, Left},
                          {Up, Down},       {{1.f, 2.f, 3.f}, {-2.f, 0.5f, 1.f}}};
    // Opposite directions leave the turning axis open, so only the place where the direction lands
    // is checked. A rotation keeps length, hence the normalising on both sides.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.to.x << ", " << c.to.y << ", " << c.to.z);
        ExpectNear(FromToRotation(c.from, c.to) * Normalized(c.from), Normalized(c.to));
    }
    // Many rotations carry Forward onto Right; an angle of 90 shows that the shortest one was
    // chosen.
    EXPECT_NEAR(Angle(Identity, FromToRotation(Forward, Right)), 90.f, 1e-3f);
    ExpectSameRotation(FromToRotation(Up, Vector3(0.f, 2.f, 0.f)), Identity);
    ExpectSameRotation(FromToRotation(Zero, Up), Identity);
}

TEST(Rotation, InterpolationTakesTheShortWayAndClamps) {
    const Quaternion quarter = Euler(0.f, 90.f, 0.f);
    ExpectSameRotation(Slerp(Identity, quarter, 0.5f), Euler(0.f, 45.f, 0.f));
    ExpectSameRotation(Slerp(Identity, quarter, 2.f), quarter);
    // From 10 to 350 the short way is 20 degrees through 0, so halfway is the identity; the long
    // way would give 180.
    ExpectSameRotation(Slerp(Euler(0.f, 10.f, 0.f), Euler(0.f, 350.f, 0.f), 0.5f), Identity);
    ExpectSameRotation(Lerp(Identity, quarter, 0.5f), Euler(0.f, 45.f, 0.f));
    ExpectSameRotation(Lerp(Identity, quarter, -1.f), Identity);
    ExpectSameRotation(Lerp(Euler(0.f, 10.f, 0.f), Euler(0.f, 350.f, 0.f), 0.5f), Identity);
    // Averaging the components alone would give a length of cos(42.5 degrees), about 0.74, so this
    // holds only if Lerp normalises its result.
    EXPECT_NEAR(glm::length(Lerp(Identity, Euler(0.f, 170.f, 0.f), 0.5f)), 1.f, 1e-6f);
}

TEST(Rotation, RotateTowardsStepsByAtMostTheGivenAngle) {
    const Quaternion quarter = Euler(0.f, 90.f, 0.f);
    ExpectSameRotation(RotateTowards(Identity, quarter, 30.f), Euler(0.f, 30.f, 0.f));
    ExpectSameRotation(RotateTowards(Identity, quarter, 200.f), quarter);
    // A negative step turns away from the target, while the oversized step above stops on it.
    ExpectSameRotation(RotateTowards(Identity, quarter, -30.f), Euler(0.f, -30.f, 0.f));
    ExpectSameRotation(RotateTowards(quarter, quarter, 5.f), quarter);
}

TEST(Rotation, AngleBetweenOrientations) {
    EXPECT_NEAR(Angle(Identity, Euler(0.f, 90.f, 0.f)), 90.f, 1e-3f);
    EXPECT_NEAR(Angle(Identity, Euler(0.f, 180.f, 0.f)), 180.f, 1e-3f);
    EXPECT_NEAR(Angle(Euler(0.f, 350.f, 0.f), Euler(0.f, 10.f, 0.f)), 20.f, 1e-3f);
    const Quaternion q = Euler(10.f, 20.f, 30.f);
    // These are exact comparisons. A dot product short of 1 by only 6e-8 would come out of acos as
    // roughly 0.04 degrees, so such rounding must not reach the result.
    EXPECT_EQ(Angle(q, -q), 0.f);
    EXPECT_EQ(Angle(q, q), 0.f);
}

TEST(Rotation, InverseUndoesTheRotation) {
    const Quaternion q = Euler(10.f, 20.f, 30.f);
    ExpectSameRotation(Inverse(q) * q, Identity);
    ExpectNear(Inverse(q) * (q * Vector3(1.f, 2.f, 3.f)), {1.f, 2.f, 3.f});
}

}  // namespace
}  // namespace platform
