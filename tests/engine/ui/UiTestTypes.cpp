/*
 * Registers the test types with the platform under "Tests." names; the two listeners also describe
 * their fields through DescribeListenerFields(), while the window and the manager add none.
 */
#include "engine/ui/UiTestTypes.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::testing::ReceiverListener, "Tests.ReceiverListener") {
    PlexaRunnerEngine::testing::ReceiverListener::DescribeListenerFields(type);
}

PLATFORM_REGISTER(PlexaRunnerEngine::testing::UIManagerListener, "Tests.UIManagerListener") {
    PlexaRunnerEngine::testing::UIManagerListener::DescribeListenerFields(type);
}

PLATFORM_REGISTER(PlexaRunnerEngine::testing::RecordingWindow, "Tests.RecordingWindow") {}

PLATFORM_REGISTER(PlexaRunnerEngine::testing::StackReader, "Tests.StackReader") {}
