/*
 * Runs the base filter, then copies this filter's tutorial id into the trigger component of the
 * object that comes back.
 */
#include "game/track/VortaTutorialModuleObjectFilter.h"

#include "game/track/TutorialInstantiateTrigger.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaTutorialModuleObjectFilter, "Vorta.VortaTutorialModuleObjectFilter") {
    type.Field("TutorialId", &Vorta::VortaTutorialModuleObjectFilter::TutorialId);
}

namespace Vorta {

PlexaRunnerEngine::ModuleObject* VortaTutorialModuleObjectFilter::ApplyConfigChanges(
    PlexaRunnerEngine::ModuleObject* moduleObject) {
    // The returned object is used from here on, not the argument, so if the base gives back
    // another one, that one gets the id.
    PlexaRunnerEngine::ModuleObject* changed = ModuleObjectFilter::ApplyConfigChanges(moduleObject);
    if (!changed) return changed;
    if (auto* trigger = changed->GetComponent<TutorialInstantiateTrigger>())
        trigger->TutorialId = TutorialId;
    return changed;
}

}  // namespace Vorta
