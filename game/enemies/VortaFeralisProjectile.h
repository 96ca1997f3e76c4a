#pragma once

#include "game/enemies/VortaEnemyProjectile.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace Vorta {

// The scientist's shot: flies back down the track and sinks as it goes, never below its floor
// height; it holds still while the game is paused. Its effect and sound are optional.
class VortaFeralisProjectile : public VortaEnemyProjectile {
    PLATFORM_TYPE(VortaFeralisProjectile, VortaEnemyProjectile)

  public:
    platform::Ref<platform::GameObject> ShootFX;
    platform::Ref<platform::AudioClip> ShootSFX;
    // The lowest height it sinks to.
    float ProjectileHeight = 0.f;

    void StartToRun() override;
    void Update() override;
};

}  // namespace Vorta
