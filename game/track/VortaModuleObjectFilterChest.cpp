/*
 * Attaches the filter's override, runs the base filter, then writes Id into the placed gate or
 * chest. A gate is recognised by its own type, a chest by a component on the object.
 */
#include "game/track/VortaModuleObjectFilterChest.h"

#include "game/track/GameChest.h"
#include "game/track/GateModuleObject.h"
#include "game/track/VortaModuleObjectFilterConfig.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaModuleObjectFilterChest, "Vorta.VortaModuleObjectFilterChest") {
    type.Field("Id", &Vorta::VortaModuleObjectFilterChest::Id);
    type.Field("VisibleChest", &Vorta::VortaModuleObjectFilterChest::VisibleChest);
}

namespace Vorta {

PlexaRunnerEngine::ModuleObject* VortaModuleObjectFilterChest::ApplyConfigChanges(
    PlexaRunnerEngine::ModuleObject* moToChange) {
    VortaModuleObjectFilterConfig::AttachTo(*this);
    ModuleObjectFilter::ApplyConfigChanges(moToChange);
    if (!moToChange) return moToChange;
    if (auto* gate = dynamic_cast<GateModuleObject*>(moToChange)) gate->GateId = Id;
    // Tested independently of the gate: with Id 3, a gate that also carries a GameChest gets
    // GateId 3 in both places.
    if (auto* chest = moToChange->GetComponent<GameChest>()) {
        chest->GateId = Id;
        chest->IsVisible = VisibleChest;
    }
    return moToChange;
}

}  // namespace Vorta
