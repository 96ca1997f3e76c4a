/*
 * Pins the results of the Mathf helpers, with most weight on their edges: values outside a range,
 * empty ranges, negative input, angles across 0 and numbers that do not fit an int. Exact
 * comparison is used where the result is exactly representable, and a tolerance where rounding
 * enters. The last two tests step SmoothDamp, which carries its velocity from call to call through
 * a reference.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "platform/math/Mathf.h"

namespace platform {
namespace {

struct Case {
    float input;
    float expected;
};

TEST(Mathf, ClampLerpAndInverseLerpHonourTheirRanges) {
    EXPECT_EQ(Mathf::Clamp(5.f, 0.f, 3.f), 3.f);
    EXPECT_EQ(Mathf::Clamp(-1.f, 0.f, 3.f), 0.f);
    EXPECT_EQ(Mathf::Clamp(7, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp01(1.5f), 1.f);
    EXPECT_EQ(Mathf::Lerp(0.f, 10.f, 1.5f), 10.f);
    EXPECT_EQ(Mathf::Lerp(0.f, 10.f, -1.f), 0.f);
    EXPECT_EQ(Mathf::LerpUnclamped(0.f, 10.f, 1.5f), 15.f);
    EXPECT_EQ(Mathf::InverseLerp(10.f, 20.f, 15.f), 0.5f);
    EXPECT_EQ(Mathf::InverseLerp(10.f, 20.f, 30.f), 1.f);
    // An empty range would mean dividing zero by zero; the result is 0 instead.
    EXPECT_EQ(Mathf::InverseLerp(5.f, 5.f, 5.f), 0.f);
}

TEST(Mathf, MoveTowardsStopsAtTheTarget) {
    EXPECT_EQ(Mathf::MoveTowards(0.f, 10.f, 3.f), 3.f);
    EXPECT_EQ(Mathf::MoveTowards(10.f, 0.f, 4.f), 6.f);
    // The step of 3 is longer than the distance of 2, so it lands on the target rather than
    // passing it.
    EXPECT_EQ(Mathf::MoveTowards(0.f, 2.f, 3.f), 2.f);
}

TEST(Mathf, SignOfZeroIsPositive) {
    EXPECT_EQ(Mathf::Sign(0.f), 1.f);
    EXPECT_EQ(Mathf::Sign(-0.f), 1.f);
    EXPECT_EQ(Mathf::Sign(-2.f), -1.f);
}

TEST(Mathf, ApproximatelyScalesWithMagnitude) {
    EXPECT_TRUE(Mathf::Approximately(1.f, 1.f + 1e-7f));
    // The same kind of gap is judged by size: 0.5 at a million is a relative 5e-7 and passes,
    // while 0.001 at 1 is far larger in proportion and fails.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(Mathf::Approximately(1.f, 1.001f));
    // Around zero a relative tolerance shrinks to nothing, so a tiny absolute one remains, too
    // small to accept 1e-30.
    EXPECT_TRUE(Mathf::Approximately(0.f, Mathf::Epsilon));
    EXPECT_FALSE(Mathf::Approximately(0.f, 1e-30f));
}

TEST(Mathf, RepeatAndPingPongWrapIntoTheirRange) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(7.f, 3.f), 1.f);
    // Negative input wraps upwards into the range, where std::fmod would return -1.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1.f, 3.f), 2.f);
    // One unit past the end at 3 comes back to 2; 7 is one unit into the next round trip of 6,
    // giving 1.
    EXPECT_FLOAT_EQ(Mathf::PingPong(4.f, 3.f), 2.f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(7.f, 3.f), 1.f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(3.f, 3.f), 3.f);
}

TEST(Mathf, AnglesTakeTheShortWayRound) {
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.f, 350.f), -20.f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.f, 10.f), 20.f);
    // Half a turn is reported as +180 from either direction, so -180 is not a result here.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.f, 540.f), 180.f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.f, -180.f), 180.f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.f, 10.f, 5.f), 355.f);
    // The gap is 20 degrees, less than the step of 30, so the target is returned as given: 10, not
    // 370.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.f, 10.f, 30.f), 10.f);
    // Not wrapped back into [0, 360): the engine leaves that to the caller.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.f, 10.f, 0.5f), 360.f);
    // The factor is limited to 1, so this is 350 plus the full 20 degrees.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.f, 10.f, 2.f), 370.f);
}

TEST(Mathf, RoundToIntRoundsHalvesToEven) {
    const Case cases[] = {{0.5f, 0.f},   {1.5f, 2.f},   {2.5f, 2.f}, {-0.5f, 0.f},
                          {-1.5f, -2.f}, {-2.5f, -2.f}, {2.6f, 3.f}, {-2.6f, -3.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(Mathf::RoundToInt(c.input), static_cast<int>(c.expected));
    }
}

TEST(Mathf, ToIntConversionsFloorCeilAndFlagOutOfRange) {
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::CeilToInt(1.1f), 2);
    // This is the largest float below 2 to the power 31, so it must still convert normally.
    EXPECT_EQ(Mathf::FloorToInt(2147483520.f), 2147483520);
    // Results that do not fit, and NaN, give INT_MIN. A plain cast of such a value is undefined in
    // C++, so the range has to be checked first.
    EXPECT_EQ(Mathf::RoundToInt(1e10f), INT_MIN);
    EXPECT_EQ(Mathf::FloorToInt(-1e10f), INT_MIN);
    EXPECT_EQ(Mathf::CeilToInt(std::nanf("")), INT_MIN);
}

TEST(Mathf, AbsMinAndMax) {
    EXPECT_EQ(Mathf::Abs(-3), 3);
    // The positive counterpart of INT_MIN does not fit an int, so the value comes back unchanged
    // and still negative.
    EXPECT_EQ(Mathf::Abs(INT_MIN), INT_MIN);
    EXPECT_EQ(Mathf::Abs(-2.5f), 2.5f);
    EXPECT_EQ(Mathf::Min(3.f, -1.f), -1.f);
    EXPECT_EQ(Mathf::Max(3, 9), 9);
    EXPECT_EQ(Mathf::Max({3, 9, 2}), 9);
    EXPECT_EQ(Mathf::Min({3.f, -9.f, 2.f}), -9.f);
    EXPECT_EQ(Mathf::Min(std::initializer_list<int>{}), 0);
}

TEST(Mathf, SmoothDampFirstStepMatchesTheSpring) {
    float velocity = 0.f;
    float value = Mathf::SmoothDamp(0.f, 10.f, velocity, 1.f, Mathf::Infinity, 0.1f);
    // The rate is 2 / 1 s = 2 and the decay over 0.1 s is about 0.818947. The value is 10 - 12 *
    // 0.818947 = 0.172636 and the velocity 4 * 0.818947 = 3.275789.
    EXPECT_NEAR(value, 0.172636f, 1e-5f);
    EXPECT_NEAR(velocity, 3.275789f, 1e-5f);
}

TEST(Mathf, SmoothDampSettlesWithoutOvershootAndHonoursMaxSpeed) {
    float velocity = 0.f;
    float value = 0.f;
    // 200 steps of 0.02 s make 4 s. At most 5 units per second, the distance of 10 needs at least
    // 2 s, which leaves time to settle.
    for (int frame = 0; frame < 200; ++frame) {
        float next = Mathf::SmoothDamp(value, 10.f, velocity, 0.3f, 5.f, 0.02f);
        EXPECT_LE(next, 10.f);
        EXPECT_LE(next - value, 5.f * 0.02f + 1e-4f);
        value = next;
    }
    EXPECT_NEAR(value, 10.f, 1e-3f);
}

}  // namespace
}  // namespace platform
