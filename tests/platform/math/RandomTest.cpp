/*
 * Tests the seeded generator, both as RandomSource instances and through the global Random
 * functions. Most checks compare sequences: equal seeds or equal states must give equal draws, so
 * the number and order of draws on each side matter. The others sample many values and check
 * bounds, using fixed seeds so that each run sees the same draws.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <vector>

#include "platform/math/Random.h"

namespace platform {
namespace {

// Takes the source by reference and advances it, so a second call continues the sequence instead
// of repeating it.
std::vector<float> Draw(RandomSource& source, int count) {
    std::vector<float> values;
    for (int i = 0; i < count; ++i) values.push_back(source.Value());
    return values;
}

// Collects the distinct values drawn. With ranges of a few integers, 500 draws make a missing
// value practically impossible, so the set can be compared with the whole range.
std::set<int> IntRange(RandomSource& source, int min, int max, int draws = 500) {
    std::set<int> seen;
    for (int i = 0; i < draws; ++i) seen.insert(source.Range(min, max));
    return seen;
}

TEST(Random, ASeedReplaysTheSameSequence) {
    RandomSource a(42);
    RandomSource b(42);
    RandomSource other(43);
    auto first = Draw(a, 100);
    EXPECT_EQ(first, Draw(b, 100));
    EXPECT_NE(first, Draw(other, 100));
    a.InitState(42);
    EXPECT_EQ(first, Draw(a, 100));
}

// Pinned so that a change to the generator, which would break recorded runs, is noticed.
TEST(Random, SequenceIsStableAcrossBuilds) {
    RandomSource source(1234);
    std::vector<int> draws;
    for (int i = 0; i < 5; ++i) draws.push_back(source.Range(0, 1000));
    EXPECT_EQ(draws, (std::vector<int>{838, 776, 669, 611, 310}));
}

TEST(Random, StateCanBeSavedAndRestored) {
    RandomSource source(7);
    // Moves off the seeded state first, so the saved state is one from the middle of a sequence.
    source.Value();
    RandomSource::State saved = source.GetState();
    auto expected = Draw(source, 10);
    source.SetState(saved);
    EXPECT_EQ(Draw(source, 10), expected);
    // An all-zero state would make xorshift return zero for ever.
    source.SetState({});
    EXPECT_EQ(source.GetState(), RandomSource(0).GetState());
    // Both 0 and 1 have to turn up, which a generator stuck on one value could not manage.
    EXPECT_EQ(IntRange(source, 0, 2, 100).size(), 2u);
}

TEST(Random, IntRangeExcludesMaxAndAcceptsReversedBounds) {
    RandomSource source(1);
    EXPECT_EQ(IntRange(source, 0, 3), (std::set<int>{0, 1, 2}));
    EXPECT_EQ(IntRange(source, -2, 1), (std::set<int>{-2, -1, 0}));
    // Equal bounds return that value, although max is otherwise excluded.
    EXPECT_EQ(IntRange(source, 5, 5), (std::set<int>{5}));
    // Reversed: (max, min], so min itself can come out and max cannot.
    EXPECT_EQ(IntRange(source, 5, 2), (std::set<int>{3, 4, 5}));
    // The width of this range does not fit an int, so computing max - min in int would overflow.
    for (int value : IntRange(source, INT_MIN, INT_MAX)) EXPECT_LT(value, INT_MAX);
}

TEST(Random, FloatDrawsStayInsideTheirBounds) {
    RandomSource source(2);
    for (int i = 0; i < 1000; ++i) {
        float value = source.Value();
        EXPECT_GE(value, 0.f);
        // Unlike the integer range, the upper bound itself is allowed for floats.
        EXPECT_LE(value, 1.f);
        float ranged = source.Range(-3.f, -2.f);
        EXPECT_GE(ranged, -3.f);
        EXPECT_LE(ranged, -2.f);
        float reversed = source.Range(2.f, 1.f);
        EXPECT_GE(reversed, 1.f);
        EXPECT_LE(reversed, 2.f);
    }
    EXPECT_EQ(source.Range(4.f, 4.f), 4.f);
}

TEST(Random, GeometricDrawsLieInOrOnTheUnitShapes) {
    RandomSource source(3);
    float farthest = 0.f;
    for (int i = 0; i < 1000; ++i) {
        float circle = glm::length(source.InsideUnitCircle());
        float sphere = glm::length(source.InsideUnitSphere());
        EXPECT_LE(circle, 1.f);
        EXPECT_LE(sphere, 1.f);
        EXPECT_NEAR(glm::length(source.OnUnitSphere()), 1.f, 1e-5f);
        farthest = std::max(farthest, circle);
    }
    // Uniform over the disc, not bunched at its centre.
    EXPECT_GT(farthest, 0.95f);
}

TEST(Random, GlobalSourceIsSeededLikeAnInstance) {
    RandomSource instance(99);
    // The global source is shared by the whole process, so it is seeded here rather than relying
    // on what ran before. From then on both sides draw in step.
    Random::InitState(99);
    EXPECT_EQ(Random::GetState(), instance.GetState());
    EXPECT_EQ(Random::Range(0, 1000), instance.Range(0, 1000));
    EXPECT_EQ(Random::Value(), instance.Value());
    // Drawing from an instance leaves the global sequence where it was.
    RandomSource::State before = Random::GetState();
    RandomSource(5).Value();
    EXPECT_EQ(Random::GetState(), before);
    // Copying the state across makes the next draws identical, so the vectors can be compared
    // exactly.
    Random::SetState(instance.GetState());
    EXPECT_EQ(Random::OnUnitSphere(), instance.OnUnitSphere());
}

}  // namespace
}  // namespace platform
