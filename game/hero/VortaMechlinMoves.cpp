/*
 * Gives the merging alien's states their common steps: finding the alien and the machine, merging
 * the two, and changing between liquid and human form. Nothing is stored here; all is read from
 * the state passed in or the object touched. For any other character these calls do nothing, so a
 * state may make them without checking first.
 */
#include "game/hero/VortaMechlinMoves.h"

#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/hero/PlayerState.h"
#include "PlexaRunnerEngine/track/ModuleObject.h"
#include "game/aliens/MechlinGameCharacter.h"
#include "game/aliens/VortaMechlinTransformableObject.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "platform/math/Vectors.h"

namespace Vorta {

MechlinGameCharacter* VortaMechlinMoves::CharacterOf(const PlexaRunnerEngine::PlayerState& state) {
    const auto* controller = state.PlayerController.Get();
    return controller ? dynamic_cast<MechlinGameCharacter*>(controller->CurrentCharacter.Get())
                      : nullptr;
}

VortaMechlinTransformableObject* VortaMechlinMoves::MachineOf(
    const PlexaRunnerEngine::ModuleObject* touched) {
    // Looks only on the touched object itself, so a machine component on its parent or child is
    // not found.
    return touched ? touched->GetComponent<VortaMechlinTransformableObject>() : nullptr;
}

bool VortaMechlinMoves::MergeWith(PlexaRunnerEngine::PlayerState& state,
                                  PlexaRunnerEngine::ModuleObject* touched) {
    MechlinGameCharacter* alien = CharacterOf(state);
    // False means nothing has been changed, and the caller can go on with its own hit handling.
    VortaMechlinTransformableObject* machine = MachineOf(touched);
    // A character sent into a merging move by the track (the gate's trigger) is no merger.
    if (!alien || !machine) return false;
    machine->AffectedByMechlin();
    // Handed over before the state change, so the alien already knows its machine when the
    // transformation state starts.
    alien->SetObjectToTransform(machine);
    state.ChangeState(VortaPlayerStateEnum::MechlinTranformation, true);
    return true;
}

void VortaMechlinMoves::ToLiquid(const PlexaRunnerEngine::PlayerState& state) {
    if (MechlinGameCharacter* alien = CharacterOf(state))
        alien->LiquidTransform(0.f, platform::Zero);
}

void VortaMechlinMoves::ToHuman(const PlexaRunnerEngine::PlayerState& state) {
    if (MechlinGameCharacter* alien = CharacterOf(state)) alien->HumanTransform();
}

}  // namespace Vorta
