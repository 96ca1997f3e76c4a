/*
 * Registers the track-object base under its full type name, with the three fields it adds to its
 * collision receiver base.
 */
#include "PlexaRunnerEngine/track/ModuleObject.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::ModuleObject, "PlexaRunnerEngine.ModuleObject") {
    using PlexaRunnerEngine::ModuleObject;
    type.Field("Config", &ModuleObject::Config);
    type.Field("CollisionConfig", &ModuleObject::CollisionConfig);
    type.Field("NeedToBeFilter", &ModuleObject::NeedToBeFilter);
}
