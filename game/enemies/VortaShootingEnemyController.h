#pragma once

#include "game/enemies/VortaEnemyController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/render/ParticleSystem.h"

namespace Vorta {

// An enemy that fires at the hero from its shoot source.
class VortaShootingEnemyController : public VortaEnemyController {
    PLATFORM_TYPE(VortaShootingEnemyController, VortaEnemyController)

  public:
    // Where its shots start.
    platform::Ref<platform::Transform> ShootSource;
    // The aiming beam, hidden as it fires.
    platform::Ref<platform::GameObject> LaserShoot;
    // The muzzle effect.
    platform::Ref<platform::ParticleSystem> ShootParticle;
};

}  // namespace Vorta
