#include "PlexaRunnerEngine/track/ModuleObjectConfig.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::ModuleObjectConfig, "PlexaRunnerEngine.ModuleObjectConfig") {
    using PlexaRunnerEngine::ModuleObjectConfig;
    type.Field("Id", &ModuleObjectConfig::Id);
    type.Field("PrefabPath", &ModuleObjectConfig::PrefabPath);
    type.Field("ObjectType", &ModuleObjectConfig::ObjectType);
    type.Field("Environment", &ModuleObjectConfig::Environment);
    type.Field("MinHeight", &ModuleObjectConfig::MinHeight);
    type.Field("MinWidth", &ModuleObjectConfig::MinWidth);
    type.Field("MinLength", &ModuleObjectConfig::MinLength);
    type.Field("MinVelocity", &ModuleObjectConfig::MinVelocity);
    type.Field("MaxVelocity", &ModuleObjectConfig::MaxVelocity);
    type.Field("MinLevel", &ModuleObjectConfig::MinLevel);
    type.Field("MaxLevel", &ModuleObjectConfig::MaxLevel);
    type.Field("MinDifficulty", &ModuleObjectConfig::MinDifficulty);
    type.Field("MaxDifficulty", &ModuleObjectConfig::MaxDifficulty);
    type.Field("IsWallRunEnabled", &ModuleObjectConfig::IsWallRunEnabled);
    type.Field("IsBlockingModuleObject", &ModuleObjectConfig::IsBlockingModuleObject);
    type.Field("WallRunHeigth", &ModuleObjectConfig::WallRunHeigth);
}
