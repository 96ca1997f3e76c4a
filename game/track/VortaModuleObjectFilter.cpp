/*
 * Changes a placed track object in a fixed order: the filter's override is attached, the base
 * filter runs, and the two respawn offsets then go into the game collision configuration the
 * object ends up with.
 */
#include "game/track/VortaModuleObjectFilter.h"

#include "game/track/VortaCollisionConfig.h"
#include "game/track/VortaModuleObjectFilterConfig.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaModuleObjectFilter, "Vorta.VortaModuleObjectFilter") {
    type.Field("OffsetMovementPosition", &Vorta::VortaModuleObjectFilter::OffsetMovementPosition);
    type.Field("ChangeLaneOffset", &Vorta::VortaModuleObjectFilter::ChangeLaneOffset);
}

namespace Vorta {

PlexaRunnerEngine::ModuleObject* VortaModuleObjectFilter::ApplyConfigChanges(
    PlexaRunnerEngine::ModuleObject* moToChange) {
    VortaModuleObjectFilterConfig::AttachTo(*this);
    ModuleObjectFilter::ApplyConfigChanges(moToChange);
    // The base runs even for null; only the steps below need an object.
    if (!moToChange) return moToChange;
    // The cast also gives null for an empty CollisionConfig, so such an object gets no offsets.
    if (auto* config = dynamic_cast<VortaCollisionConfig*>(moToChange->CollisionConfig.Get())) {
        config->RespawnOffset = OffsetMovementPosition;
        config->RespawnOffsetLane = ChangeLaneOffset;
    }
    if (Config && Config->CollisionConfig && Config->ApplyNewCollisionConfig)
        DisableColliders(moToChange);
    return moToChange;
}

}  // namespace Vorta
