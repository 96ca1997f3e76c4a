/*
 * Registers ModulesDataController with the platform by name, adding no fields.
 */
#include "PlexaRunnerEngine/data/ModulesDataController.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::ModulesDataController,
                  "PlexaRunnerEngine.ModulesDataController") {}
