/*
 * Starts the camper's arrival animation and its sound when the trigger launches, and later
 * switches the dust off. StopParticles is registered as a method so that it can be called by name.
 */
#include "game/enemies/VanhaulModuleObject.h"

#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/core/SoundManager.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VanhaulModuleObject, "Vorta.VanhaulModuleObject") {
    using Vorta::VanhaulModuleObject;
    type.Field("VanhaulAnimator", &VanhaulModuleObject::VanhaulAnimator);
    type.Field("Dust", &VanhaulModuleObject::Dust);
    type.Field("VanhaulAudio", &VanhaulModuleObject::VanhaulAudio);
    type.Method("StopParticles", &VanhaulModuleObject::StopParticles);
}

namespace Vorta {

void VanhaulModuleObject::LaunchTrigger() {
    if (VanhaulAnimator) VanhaulAnimator->SetTrigger(TRIGGER_IN);
    // The animation has already been triggered by now, so a missing clip or sound manager costs
    // only the sound.
    if (!VanhaulAudio) return;
    PlexaRunnerEngine::GameManager* game = PlexaRunnerEngine::GameManager::Instance();
    if (auto* sounds = game ? game->SoundManager() : nullptr) sounds->PlaySound(VanhaulAudio.Get());
}

void VanhaulModuleObject::StopParticles() {
    // Switches off the whole dust object, so anything placed under it disappears with it.
    if (Dust) Dust->SetActive(false);
}

}  // namespace Vorta
