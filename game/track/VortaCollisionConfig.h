#pragma once

#include "PlexaRunnerEngine/hero/CollisionConfig.h"
#include "game/track/RespawnOffsetLane.h"
#include "platform/math/MathTypes.h"

namespace Vorta {

// A collision configuration that also says where the hero goes when the object stops him.
class VortaCollisionConfig : public PlexaRunnerEngine::CollisionConfig {
    PLATFORM_TYPE(VortaCollisionConfig, PlexaRunnerEngine::CollisionConfig)

    Vorta::RespawnOffsetLane RespawnOffsetLane = Vorta::RespawnOffsetLane::Zero;
    platform::Vector3 RespawnOffset{0.f};
};

}  // namespace Vorta
