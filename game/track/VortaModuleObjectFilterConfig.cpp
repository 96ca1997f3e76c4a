/*
 * Gives a filter without an override the one on its own object, completed with the collision
 * configuration found there.
 */
#include "game/track/VortaModuleObjectFilterConfig.h"

#include "game/track/VortaCollisionConfig.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaModuleObjectFilterConfig, "Vorta.VortaModuleObjectFilterConfig") {}

namespace Vorta {

void VortaModuleObjectFilterConfig::Init() {
    if (!CollisionConfig) CollisionConfig = GetComponent<VortaCollisionConfig>();
}

void VortaModuleObjectFilterConfig::AttachTo(PlexaRunnerEngine::ModuleObjectFilter& filter) {
    // An override already assigned wins and is not initialised here, so its CollisionConfig stays
    // as it was.
    if (filter.Config) return;
    if (auto* own = filter.GetComponent<VortaModuleObjectFilterConfig>()) {
        filter.Config = own;
        own->Init();
    }
}

}  // namespace Vorta
