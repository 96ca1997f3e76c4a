/*
 * Checks Clock, which reports a settable start date plus the seconds given by an elapsed source.
 * Both are static state shared by the tests, so the fixture puts them back after each one.
 */
#include <gtest/gtest.h>

#include "platform/text/Clock.h"

namespace platform {
namespace {

class ClockTest : public testing::Test {
  protected:
    void TearDown() override {
        // Restores the start date that the first test expects. Emptying the source matters too,
        // because one test installs a lambda that refers to its own local variable.
        Clock::SetStart(DateTime(2026, 1, 1));
        Clock::SetElapsedSource({});
    }
};

TEST_F(ClockTest, StartsAtAFixedDateThatDoesNotMoveByItself) {
    EXPECT_EQ(Clock::Now(), DateTime(2026, 1, 1));
    EXPECT_EQ(Clock::UtcNow(), DateTime(2026, 1, 1));
    EXPECT_EQ(Clock::EpochSeconds(), 1767225600);
}

TEST_F(ClockTest, AdvancesWithTheElapsedSource) {
    double seconds = 0.0;
    Clock::SetElapsedSource([&seconds] { return seconds; });
    seconds = 90.5;
    EXPECT_EQ(Clock::Now(), DateTime(2026, 1, 1, 0, 1, 30, 500));
    EXPECT_EQ(Clock::UtcNow(), Clock::Now());
    // 90.5 seconds have passed, but whole seconds are reported, so the half is dropped.
    EXPECT_EQ(Clock::EpochSeconds(), 1767225600 + 90);
    // A frame at 40 per second lands on a whole millisecond.
    seconds = 1.0 / 40.0;
    EXPECT_EQ(Clock::Now().Millisecond(), 25);
    // Without a source no time has passed, so the clock is back at its start.
    Clock::SetElapsedSource({});
    EXPECT_EQ(Clock::Now(), DateTime(2026, 1, 1));
}

TEST_F(ClockTest, StartCanBeSet) {
    Clock::SetStart(DateTime(2030, 6, 15, 12, 0, 0));
    Clock::SetElapsedSource([] { return 3600.0; });
    EXPECT_EQ(Clock::Now(), DateTime(2030, 6, 15, 13, 0, 0));
    EXPECT_EQ(Clock::EpochSeconds(), DateTime(2030, 6, 15, 13, 0, 0).ToUnixTimeSeconds());
}

}  // namespace
}  // namespace platform
