/*
 * Registers PlayerJsonDataController with the platform under its full name, adding no fields.
 */
#include "PlexaRunnerEngine/data/PlayerJsonDataController.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::PlayerJsonDataController,
                  "PlexaRunnerEngine.PlayerJsonDataController") {}
