/*
 * Registers the trigger base type by name, with no fields.
 */
#include "PlexaRunnerEngine/track/TriggerModuleObject.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::TriggerModuleObject, "PlexaRunnerEngine.TriggerModuleObject") {
}
