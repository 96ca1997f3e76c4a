/*
 * Registers the endless run, which adds no fields of its own.
 */
#include "PlexaRunnerEngine/core/GameplayInfiniteGameMode.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::GameplayInfiniteGameMode,
                  "PlexaRunnerEngine.GameplayInfiniteGameMode") {}
