/*
 * Checks that a LogCapture holds the lines logged while it exists and that a disabled log discards
 * lines for good; each test turns echo off first and back on last, since that switch is static and
 * outlives the test.
 */
#include <gtest/gtest.h>

#include "platform/log/Log.h"

namespace platform {

TEST(Log, CaptureSeesLinesWrittenWhileItLives) {
    Log::SetEchoEnabled(false);
    {
        LogCapture capture;
        Log::Info("[Thing] started");
        Log::Error("[Thing] failed");
        EXPECT_EQ(capture.Count("[Thing]"), 2);
        EXPECT_EQ(capture.Lines().back().type, LogType::Error);
    }
    // Starts at zero lines, although two were logged before it.
    LogCapture later;
    Log::Info("[Thing] again");
    EXPECT_EQ(later.Lines().size(), 1u);
    Log::SetEchoEnabled(true);
}

TEST(Log, ADisabledLogDropsEveryLine) {
    Log::SetEchoEnabled(false);
    LogCapture capture;
    Log::SetEnabled(false);
    Log::Error("[Thing] failed quietly");
    Log::SetEnabled(true);
    Log::Info("[Thing] heard");
    EXPECT_EQ(capture.Lines().size(), 1u);
    EXPECT_TRUE(capture.Contains("heard"));
    Log::SetEchoEnabled(true);
}

}  // namespace platform
