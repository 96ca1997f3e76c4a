#include "PlexaRunnerEngine/track/HoleTriggerModuleObject.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::HoleTriggerModuleObject,
                  "PlexaRunnerEngine.HoleTriggerModuleObject") {}
