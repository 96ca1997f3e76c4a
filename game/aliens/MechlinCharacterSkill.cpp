/*
 * Narrows the rage to one defence flag and announces it through a static event; the base's use and
 * cooldown reach SetRageActive here by virtual call.
 */
#include "game/aliens/MechlinCharacterSkill.h"

#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::MechlinCharacterSkill, "Vorta.MechlinCharacterSkill") {}

namespace Vorta {

platform::Event<> MechlinCharacterSkill::OnMechlinSkillActivated;

void MechlinCharacterSkill::ActivateParticles(bool activate) {
    if (OnMechlinSkillActivated.HasListeners()) OnMechlinSkillActivated.Raise();
    RageCharacterSkill::ActivateParticles(activate);
}

void MechlinCharacterSkill::SetRageActive(bool value) {
    // Written before RestartRun so that the restarted run finds the new value. Without a
    // configuration the effects still switch.
    if (auto* config = PlayerController ? PlayerController->Config.Get() : nullptr)
        config->DefenseConfig.DestroyCollidedObject = value;
    RestartRun();
    if (value)
        StartRageEffects();
    else
        StopRageEffects();
}

}  // namespace Vorta
