/*
 * Registers the type by name, with no fields to list.
 */
#include "PlexaRunnerEngine/input/plugin/TestInputManager.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(TestInputManager, "TestInputManager") {}
