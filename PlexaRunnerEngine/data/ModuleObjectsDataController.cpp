/*
 * Registers ModuleObjectsDataController with the platform by name, adding no fields.
 */
#include "PlexaRunnerEngine/data/ModuleObjectsDataController.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::ModuleObjectsDataController,
                  "PlexaRunnerEngine.ModuleObjectsDataController") {}
