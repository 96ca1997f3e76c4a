/*
 * Registers the hero state settings with the platform's type system under a fixed type name,
 * pairing a field name with each settings member.
 */
#include "PlexaRunnerEngine/hero/PlayerStateConfig.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::PlayerStateConfig, "PlexaRunnerEngine.PlayerStateConfig") {
    using PlexaRunnerEngine::PlayerStateConfig;
    type.Field("AnimationTriggers", &PlayerStateConfig::AnimationTriggers);
    type.Field("RandomAnimation", &PlayerStateConfig::RandomAnimation);
    type.Field("DestroyOnFinish", &PlayerStateConfig::DestroyOnFinish);
    type.Field("IsExclusiveState", &PlayerStateConfig::IsExclusiveState);
    type.Field("SFX", &PlayerStateConfig::SFX);
}
