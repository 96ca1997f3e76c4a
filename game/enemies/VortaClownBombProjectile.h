#pragma once

#include "game/enemies/VortaEnemyProjectile.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/ParticleSystem.h"

namespace Vorta {

// The buddy's bomb: it falls by itself towards the hero from where it was dropped, smokes
// SmokeDelay after it appears, rests on the ground, and goes at MaxLifeTime or on a contact.
class VortaClownBombProjectile : public VortaEnemyProjectile {
    PLATFORM_TYPE(VortaClownBombProjectile, VortaEnemyProjectile)

  public:
    platform::Ref<platform::GameObject> ShootFX;
    float FallSpeed = 0.f;
    float ProjectileHeight = 0.f;
    platform::Ref<platform::ParticleSystem> SmokeFX;
    float SmokeDelay = 1.f;
    bool IsActive = true;

    void OnEnable() override;
    void StartToRun() override;
    void Update() override;
    void ActiveSmoke();
};

}  // namespace Vorta
