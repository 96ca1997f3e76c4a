#pragma once

#include "PlexaRunnerEngine/track/ModuleObjectFilter.h"
#include "game/track/RespawnOffsetLane.h"
#include "platform/math/MathTypes.h"

namespace Vorta {

// A filter that also sets the respawn offsets of the game collision configuration it places.
class VortaModuleObjectFilter : public PlexaRunnerEngine::ModuleObjectFilter {
    PLATFORM_TYPE(VortaModuleObjectFilter, PlexaRunnerEngine::ModuleObjectFilter)

    platform::Vector3 OffsetMovementPosition{0.f};
    RespawnOffsetLane ChangeLaneOffset = RespawnOffsetLane::None;

    // With a shared override configuration the offsets are written into the filter's own.
    PlexaRunnerEngine::ModuleObject* ApplyConfigChanges(
        PlexaRunnerEngine::ModuleObject* moToChange) override;
};

}  // namespace Vorta
