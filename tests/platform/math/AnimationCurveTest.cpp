/*
 * Checks AnimationCurve by evaluating it at chosen times and comparing with values worked out by
 * hand. Keys are written as time, value, incoming slope and outgoing slope; leaving out the slopes
 * makes them zero or the type's defaults. The tests go from interpolation between keys to wrapping
 * outside them, then to key order, the factories and value semantics.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/math/AnimationCurve.h"

namespace platform {
namespace {

struct Sample {
    float time;
    float value;
};

// Compares within 1e-5, and the trace adds the sampled time to a failure, since all samples share
// one check.
void ExpectSamples(const AnimationCurve& curve, std::initializer_list<Sample> samples) {
    for (const auto& s : samples) {
        SCOPED_TRACE(s.time);
        EXPECT_NEAR(curve.Evaluate(s.time), s.value, 1e-5f);
    }
}

TEST(AnimationCurve, EmptyAndSingleKeyCurves) {
    ExpectSamples(AnimationCurve(), {{-1.f, 0.f}, {0.f, 0.f}, {5.f, 0.f}});
    // With a single key there is no segment to follow, so its slopes of 1 have no effect and 7
    // holds everywhere.
    ExpectSamples(AnimationCurve({{2.f, 7.f, 1.f, 1.f}}), {{-1.f, 7.f}, {2.f, 7.f}, {9.f, 7.f}});
}

TEST(AnimationCurve, HermiteSegmentsMatchHandComputedValues) {
    // Slopes 2 out of the first key and -1 into the second, over two seconds.
    AnimationCurve curve({{0.f, 0.f, 0.f, 2.f}, {2.f, 1.f, -1.f, 0.f}});
    // At 0.5 s, a quarter of the way, the parts are 0.5625 from the first slope (2 * 2 s *
    // 0.140625), 0.15625 from the rise to 1 and 0.09375 from the second slope, together 0.8125.
    ExpectSamples(curve, {{0.f, 0.f}, {0.5f, 0.8125f}, {1.5f, 1.3125f}, {2.f, 1.f}});
    ExpectSamples(AnimationCurve::EaseInOut(0.f, 0.f, 1.f, 1.f),
                  {{0.25f, 0.15625f}, {0.5f, 0.5f}, {0.75f, 0.84375f}});
}

TEST(AnimationCurve, EvaluatesTheSegmentAroundTheTime) {
    // The middle key has different slopes on each side, 10 coming in and -10 going out, so picking
    // the wrong segment or slope would bend the straight sides.
    AnimationCurve tent({{0.f, 0.f, 10.f, 10.f}, {1.f, 10.f, 10.f, -10.f}, {2.f, 0.f, -10.f, 0.f}});
    ExpectSamples(tent, {{0.5f, 5.f}, {1.f, 10.f}, {1.5f, 5.f}, {1.75f, 2.5f}});
}

TEST(AnimationCurve, InfiniteTangentHoldsTheValue) {
    const float step = std::numeric_limits<float>::infinity();
    AnimationCurve curve({{0.f, 1.f, 0.f, step}, {1.f, 5.f, step, 0.f}});
    // The first value holds right up to the next key, and the jump to 5 happens exactly at that
    // key's time.
    ExpectSamples(curve, {{0.5f, 1.f}, {0.99f, 1.f}, {1.f, 5.f}});
}

// The keys span 2 s. Loop at 5.5 is 4.5 s past the first key, which leaves 0.5 s and gives 2.5.
// PingPong at 4.5 is 3.5 s past it, so it is 0.5 s from the start on the way back, again 2.5. The
// last key's own time is not wrapped: Loop at 3 gives 10, not 0.
TEST(AnimationCurve, WrapModesOutsideTheKeys) {
    struct Case {
        WrapMode mode;
        float time;
        float value;
    };
    // Linear from (1, 0) to (3, 10): 5 per second.
    const Case cases[] = {
        {WrapMode::Clamp, -5.f, 0.f},    {WrapMode::Clamp, 9.f, 10.f},
        {WrapMode::Loop, 4.f, 5.f},      {WrapMode::Loop, 3.f, 10.f},
        {WrapMode::Loop, 5.5f, 2.5f},    {WrapMode::Loop, 0.5f, 7.5f},
        {WrapMode::PingPong, 4.f, 5.f},  {WrapMode::PingPong, 4.5f, 2.5f},
        {WrapMode::PingPong, 6.f, 5.f},  {WrapMode::PingPong, 0.5f, 2.5f},
        {WrapMode::PingPong, -2.f, 5.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.mode) << " at " << c.time);
        AnimationCurve curve = AnimationCurve::Linear(1.f, 0.f, 3.f, 10.f);
        curve.SetPreWrapMode(c.mode);
        curve.SetPostWrapMode(c.mode);
        EXPECT_NEAR(curve.Evaluate(c.time), c.value, 1e-4f);
    }
}

TEST(AnimationCurve, PreAndPostWrapModesAreIndependent) {
    AnimationCurve curve = AnimationCurve::Linear(0.f, 0.f, 2.f, 10.f);
    curve.SetPostWrapMode(WrapMode::Loop);
    // Only the time after the last key loops, 3 becoming 1; before the first key the curve still
    // clamps to 0.
    ExpectSamples(curve, {{-1.f, 0.f}, {3.f, 5.f}});
}

TEST(AnimationCurve, KeysStaySortedAndTimesUnique) {
    AnimationCurve curve({{2.f, 20.f}, {0.f, 0.f}});
    EXPECT_EQ(curve.Keys().front().time, 0.f);
    EXPECT_EQ(curve.AddKey({1.f, 10.f}), 1);
    EXPECT_EQ(curve.AddKey({3.f, 30.f}), 3);
    EXPECT_EQ(curve.AddKey({-1.f, -10.f}), 0);
    // Time 1 is already taken, so the key is refused with -1 and the old value 10 stays, which the
    // loop below confirms.
    EXPECT_EQ(curve.AddKey({1.f, 99.f}), -1);
    ASSERT_EQ(curve.Length(), 5);
    for (int i = 0; i < curve.Length(); ++i) {
        EXPECT_EQ(curve.Keys()[i].time, static_cast<float>(i - 1));
        EXPECT_EQ(curve.Keys()[i].value, static_cast<float>(i - 1) * 10.f);
    }
}

TEST(AnimationCurve, Factories) {
    ExpectSamples(AnimationCurve::Linear(0.f, 0.f, 2.f, 10.f),
                  {{-1.f, 0.f}, {0.5f, 2.5f}, {1.f, 5.f}, {3.f, 10.f}});
    ExpectSamples(AnimationCurve::Constant(0.f, 1.f, 7.f), {{-1.f, 7.f}, {0.5f, 7.f}, {2.f, 7.f}});
    // Equal start and end times leave no length to compute a slope over; the result is one key
    // with the first value, 4.
    AnimationCurve point = AnimationCurve::Linear(1.f, 4.f, 1.f, 8.f);
    EXPECT_EQ(point.Length(), 1);
    EXPECT_EQ(point.Evaluate(0.f), 4.f);
}

TEST(AnimationCurve, CopiesAreIndependentValues) {
    AnimationCurve original = AnimationCurve::EaseInOut(0.f, 0.f, 1.f, 1.f);
    AnimationCurve copy = original;
    EXPECT_EQ(copy, original);
    copy.AddKey({0.5f, 3.f});
    EXPECT_NE(copy, original);
    EXPECT_EQ(original.Length(), 2);
    AnimationCurve wrapped = original;
    // The keys still match here, so the inequality shows that wrap modes take part in comparison.
    wrapped.SetPostWrapMode(WrapMode::PingPong);
    EXPECT_NE(wrapped, original);
}

}  // namespace
}  // namespace platform
