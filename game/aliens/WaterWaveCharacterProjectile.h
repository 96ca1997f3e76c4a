#pragma once

#include "game/aliens/WaveCharacterProjectile.h"

namespace Vorta {

// The water alien's wave: a wave that leaves gates alone.
class WaterWaveCharacterProjectile : public WaveCharacterProjectile {
    PLATFORM_TYPE(WaterWaveCharacterProjectile, WaveCharacterProjectile)

  public:
    // Authored on the templates; nothing reads it.
    float DestroyDelay = 0.2f;

    void ColliderActions(platform::Collider* other) override;
};

}  // namespace Vorta
