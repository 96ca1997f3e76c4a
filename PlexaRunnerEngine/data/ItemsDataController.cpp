/*
 * Registers the items controller with the platform's type system, adding no fields of its own.
 */
#include "PlexaRunnerEngine/data/ItemsDataController.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::ItemsDataController, "PlexaRunnerEngine.ItemsDataController") {
}
