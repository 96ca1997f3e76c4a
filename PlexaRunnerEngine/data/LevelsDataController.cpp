/*
 * Registers LevelsDataController with the platform by name, adding no fields.
 */
#include "PlexaRunnerEngine/data/LevelsDataController.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::LevelsDataController,
                  "PlexaRunnerEngine.LevelsDataController") {}
