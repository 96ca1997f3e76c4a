/*
 * Registers the booster data controller under its name, with no fields.
 */
#include "PlexaRunnerEngine/data/BoosterDataController.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::BoosterDataController,
                  "PlexaRunnerEngine.BoosterDataController") {}
