/*
 * Starts both arms' water together and, for a positive duration, schedules its own stop by method
 * name. Starting needs both particle systems, while stopping handles each arm alone.
 */
#include "game/aliens/VortaAquaryxGameCharacter.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaAquaryxGameCharacter, "Vorta.VortaAquaryxGameCharacter") {
    using Vorta::VortaAquaryxGameCharacter;
    type.Field("LeftArmsWater", &VortaAquaryxGameCharacter::LeftArmsWater);
    type.Field("RightArmsWater", &VortaAquaryxGameCharacter::RightArmsWater);
    // The delayed call in PlayWaterEffect names this method by string, so the two spellings must
    // stay the same.
    type.Method("StopParticles", &VortaAquaryxGameCharacter::StopParticles);
}

namespace Vorta {

void VortaAquaryxGameCharacter::PlayWaterEffect(float duration) {
    if (!LeftArmsWater || !RightArmsWater) return;
    for (platform::ParticleSystem* water : {LeftArmsWater.Get(), RightArmsWater.Get()}) {
        water->gameObject()->SetActive(true);
        water->Play();
    }
    if (duration > 0.f) Invoke("StopParticles", duration);
}

void VortaAquaryxGameCharacter::StopParticles() {
    if (LeftArmsWater) LeftArmsWater->Stop();
    if (RightArmsWater) RightArmsWater->Stop();
}

}  // namespace Vorta
