#pragma once

#include "game/enemies/BossEnemyState.h"

namespace Vorta {

// The robot takes off: after its delay (which waits out pauses) it rises at its landing
// velocity with dust, camera shake and thrust, and at height 300 it is gone. A trigger it
// touches moves it on.
class VortaBigBotBossGoupState : public BossEnemyState {
    PLATFORM_TYPE(VortaBigBotBossGoupState, BossEnemyState)

  public:
    static constexpr float MAX_HEIGHT = 300.f;

    float GoupSpeed = 0.f;
    // Seconds before the rise; counts down only while the game runs.
    float Delay = 0.f;

    void OnHitTrigger(PlexaRunnerEngine::TriggerModuleObject* trigger) override;
    void StartActions() override;
    void Update() override;
    // Waits out a pause in steps of 0.1 s, then starts the dust when the delay is out.
    void CheckPlayDustParticle();
    void PlayDustParticle();
};

}  // namespace Vorta
