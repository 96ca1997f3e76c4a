/*
 * Registers GameSettingsDataController under its type name, with no fields of its own.
 */
#include "PlexaRunnerEngine/data/GameSettingsDataController.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::GameSettingsDataController,
                  "PlexaRunnerEngine.GameSettingsDataController") {}
