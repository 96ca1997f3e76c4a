/*
 * Registers the filter's collision override with the platform's type system: the switch and the
 * configuration it governs, each under its member's name.
 */
#include "PlexaRunnerEngine/track/ModuleObjectFilterConfig.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::ModuleObjectFilterConfig,
                  "PlexaRunnerEngine.ModuleObjectFilterConfig") {
    using PlexaRunnerEngine::ModuleObjectFilterConfig;
    type.Field("ApplyNewCollisionConfig", &ModuleObjectFilterConfig::ApplyNewCollisionConfig);
    type.Field("CollisionConfig", &ModuleObjectFilterConfig::CollisionConfig);
}
