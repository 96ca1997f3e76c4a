#pragma once

#include "game/enemies/VortaEnemyProjectile.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace Vorta {

// The sorcerer's plain shot: it waits where it was prepared until launched, then flies back
// down the track like any enemy shot, with its effect shown when it has one.
class VortaWarloxProjectile : public VortaEnemyProjectile {
    PLATFORM_TYPE(VortaWarloxProjectile, VortaEnemyProjectile)

  public:
    platform::Ref<platform::GameObject> ShootFX;

    void StartToRun() override;
};

}  // namespace Vorta
