/*
 * Registers StoreDataController with the platform, adding no fields of its own.
 */
#include "PlexaRunnerEngine/data/StoreDataController.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::StoreDataController, "PlexaRunnerEngine.StoreDataController") {
}
