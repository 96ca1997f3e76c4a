/*
 * Registers the catalogue row's id and template path, which PopUpManager::LoadUIManagerPaths turns
 * into its lookup table.
 */
#include "PlexaRunnerEngine/ui/PopUpData.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::PopUpData, "PlexaRunnerEngine.PopUpData") {
    type.Field("PopUpType", &PlexaRunnerEngine::PopUpData::PopUpType);
    type.Field("PopUpPath", &PlexaRunnerEngine::PopUpData::PopUpPath);
}
