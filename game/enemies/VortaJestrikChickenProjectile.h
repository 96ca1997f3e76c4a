#pragma once

#include "game/enemies/VortaJestrikProjectile.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/ParticleSystem.h"

namespace Vorta {

// A chicken thrown straight up to ProjectileHeight that falls back where it rose and explodes
// once on reaching the ground; the spent chicken lies there until a contact removes it.
class VortaJestrikChickenProjectile : public VortaJestrikProjectile {
    PLATFORM_TYPE(VortaJestrikChickenProjectile, VortaJestrikProjectile)

  public:
    float ProjectileHeight = 6.f;
    platform::Ref<platform::ParticleSystem> XplosionParticle;
    platform::Ref<platform::AudioClip> SFXPolloPart2;
    bool GoDown = false;
    float InitYPos = 0.f;

    void StartToRun() override;
    void Update() override;
    void ActivateExplosion();
};

}  // namespace Vorta
