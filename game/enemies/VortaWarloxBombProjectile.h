#pragma once

#include "game/enemies/VortaEnemyProjectile.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace Vorta {

// The sorcerer's bomb: once launched it falls forward and down at its speed until it reaches
// the ground, then stays there until its lifetime is out. Nothing it touches removes it; it
// holds still while the game is paused.
class VortaWarloxBombProjectile : public VortaEnemyProjectile {
    PLATFORM_TYPE(VortaWarloxBombProjectile, VortaEnemyProjectile)

  public:
    platform::Ref<platform::GameObject> ShootFX;
    // Carried by the templates; the bomb falls to the ground whatever they say.
    float ProjectileHeight = 5.f;
    float DistanceToGround = 6.f;
    bool GoDown = false;

    void StartToRun() override;
    void Update() override;
    void OnCollisionEnter(const platform::Collision& /*collision*/) override {}
    void OnTriggerEnter(platform::Collider* /*other*/) override {}
};

}  // namespace Vorta
