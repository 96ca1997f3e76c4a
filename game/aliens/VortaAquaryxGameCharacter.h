#pragma once

#include "game/aliens/VortaGameCharacter.h"
#include "platform/core/Ref.h"
#include "platform/render/ParticleSystem.h"

namespace Vorta {

// The water alien: water streams from both arms while it jumps or shoots.
class VortaAquaryxGameCharacter : public VortaGameCharacter {
    PLATFORM_TYPE(VortaAquaryxGameCharacter, VortaGameCharacter)

  public:
    platform::Ref<platform::ParticleSystem> LeftArmsWater;
    platform::Ref<platform::ParticleSystem> RightArmsWater;

    // Shown until stopped when `duration` is not positive.
    virtual void PlayWaterEffect(float duration);
    void StopParticles();
};

}  // namespace Vorta
