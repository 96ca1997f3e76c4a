#pragma once

#include "game/enemies/BossEnemyState.h"
#include "platform/math/MathTypes.h"

namespace Vorta {

// The robot flies straight at a point ahead of the main camera, at most its advance speed, with
// its flying bots; its door stays shut. A trigger it touches moves it on.
class VortaBigBotBossAdvanceState : public BossEnemyState {
    PLATFORM_TYPE(VortaBigBotBossAdvanceState, BossEnemyState)

  public:
    float AdvanceSpeed = 0.f;
    // How far ahead of the camera it hovers.
    float DistanceToPlayer = 40.f;
    // Its hover point: this x and height, this z beyond the camera and its distance.
    platform::Vector3 OffsetToPlayer{0.f, 0.f, 0.f};

    void OnHitTrigger(PlexaRunnerEngine::TriggerModuleObject* trigger) override;
    void FinishState() override;
    void StartActions() override;
    void Update() override;
};

}  // namespace Vorta
