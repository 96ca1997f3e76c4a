/*
 * Registers the map mode, which adds no fields of its own.
 */
#include "PlexaRunnerEngine/core/MapGameMode.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::MapGameMode, "PlexaRunnerEngine.MapGameMode") {}
