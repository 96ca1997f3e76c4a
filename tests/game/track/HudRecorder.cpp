/*
 * Registers the recording HUD with the platform under its test name.
 */
#include "game/track/HudRecorder.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::testing::HudRecorder, "Tests.HudRecorder") {}
