#pragma once

#include "platform/core/Behaviour.h"

namespace Vorta {

// A shot flying straight back down the track at the hero; it stands still while the game is
// paused. The bosses' shots build on it.
class VortaEnemyProjectile : public platform::Behaviour {
    PLATFORM_TYPE(VortaEnemyProjectile, platform::Behaviour)

  public:
    float Speed = 0.f;
    float MaxLifeTime = 0.f;
    bool IsAlive = true;
    bool IsPaused = false;
    float CurrentLifeTime = 0.f;

    void OnEnable() override;
    void OnDisable() override;
    // Where a boss's shot starts its flight.
    virtual void StartToRun() {}
    void Update() override;
    void OnCollisionEnter(const platform::Collision& collision) override;
    // Every volume stops it but the coin magnet, which the hero carries in front of him.
    void OnTriggerEnter(platform::Collider* other) override;
    virtual void HandleOnGamePause(bool paused);
    void SelfDestroy();
};

}  // namespace Vorta
