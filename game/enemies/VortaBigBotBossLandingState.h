#pragma once

#include "game/enemies/BossEnemyState.h"

namespace Vorta {

// The robot sinks to the ground at its landing velocity, door open and thrust off, and stands
// at exactly height 0. A trigger it touches moves it on.
class VortaBigBotBossLandingState : public BossEnemyState {
    PLATFORM_TYPE(VortaBigBotBossLandingState, BossEnemyState)

  public:
    float LandingSpeed = 0.f;
    bool OnGround = false;

    void OnHitTrigger(PlexaRunnerEngine::TriggerModuleObject* trigger) override;
    void StartActions() override;
    void Update() override;
};

}  // namespace Vorta
