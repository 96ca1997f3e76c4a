#pragma once

#include "game/enemies/VortaEnemyProjectile.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/ParticleSystem.h"

namespace Vorta {

// The clown's thrown shot: shown with its effect and sound when launched, splashing on whatever
// solid it hits. Missing effects and sounds are skipped.
class VortaJestrikProjectile : public VortaEnemyProjectile {
    PLATFORM_TYPE(VortaJestrikProjectile, VortaEnemyProjectile)

  public:
    platform::Ref<platform::GameObject> ShootFX;
    platform::Ref<platform::AudioClip> ShootSFX;
    platform::Ref<platform::ParticleSystem> SplashParticle;

    void StartToRun() override;
    void OnCollisionEnter(const platform::Collision& collision) override;
};

}  // namespace Vorta
