/*
 * Registers the container under its full type name, with the object kind it groups by.
 */
#include "PlexaRunnerEngine/track/ModuleObjectContainer.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::ModuleObjectContainer,
                  "PlexaRunnerEngine.ModuleObjectContainer") {
    type.Field("ModuleObjectType", &PlexaRunnerEngine::ModuleObjectContainer::ModuleObjectType);
}
