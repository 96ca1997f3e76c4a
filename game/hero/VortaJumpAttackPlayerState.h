#pragma once

#include "PlexaRunnerEngine/hero/JumpPlayerState.h"
#include "platform/core/Ref.h"
#include "platform/math/MathTypes.h"

namespace PlexaRunnerEngine {
class EnemyController;
}

namespace Vorta {

// The jump attack: the hero flies at the attack point of the nearest enemy above and hurts it,
// bouncing off, or jumps over it when he avoids attacks; a boss touched goes into its hurt
// state. A boss above with no enemy on it is flown at by its body. Without an enemy above it
// leaves at once.
class VortaJumpAttackPlayerState : public PlexaRunnerEngine::JumpPlayerState {
    PLATFORM_TYPE(VortaJumpAttackPlayerState, PlexaRunnerEngine::JumpPlayerState)

  public:
    static constexpr float REACHED_WITHIN = 0.05f;

    platform::Vector3 TargetPosition{0.f};
    platform::Ref<PlexaRunnerEngine::EnemyController> TargetEnemy;
    bool IgnoreTargetPosition = false;

    void StartState() override;
    void Update() override;
    void OnHitModuleObject(PlexaRunnerEngine::CollisionData& data) override;
    virtual void EnemyCollided(PlexaRunnerEngine::EnemyController* enemy);

  private:
    bool AimAtNearestEnemy();
};

}  // namespace Vorta
