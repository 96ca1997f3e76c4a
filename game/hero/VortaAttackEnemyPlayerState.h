#pragma once

#include "PlexaRunnerEngine/hero/PlayerState.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace PlexaRunnerEngine {
class EnemyController;
}

namespace Vorta {

// The strike after an attack's hit: the hero plays the strike for its time while he runs on
// (or stands, after a drop attack), a hit particle shows and the camera shakes once; then the
// queued move follows. Hurting contacts and projectiles do nothing meanwhile.
class VortaAttackEnemyPlayerState : public PlexaRunnerEngine::PlayerState {
    PLATFORM_TYPE(VortaAttackEnemyPlayerState, PlexaRunnerEngine::PlayerState)

  public:
    // The enemy the drop attack struck, for the strike that follows it; cleared by every
    // strike's finish.
    static platform::Ref<PlexaRunnerEngine::EnemyController> TargetEnemy;

    // Seconds.
    float AttackTime = 0.5f;
    // Template, cloned at the start.
    platform::Ref<platform::GameObject> HitParticle;
    // The hero stands still and shows the drop-attack effect.
    bool MustStopMovement = false;
    float CurrentAttackTime = 0.f;

    void OnJump() override;
    void OnRoll() override;
    void OnTap() override {}
    void OnChangeLane(PlexaRunnerEngine::ChangeLaneDirection direction) override;
    void OnCollisionActionRun(PlexaRunnerEngine::CollisionData& /*data*/) override {}
    void OnCollisionActionHurt(PlexaRunnerEngine::CollisionData& /*data*/) override {}
    void OnCollisionActionReturn(PlexaRunnerEngine::CollisionData& /*data*/) override {}
    void OnHitFloor(PlexaRunnerEngine::CollisionData& /*data*/) override {}
    int GetIndexAnimationTrigger() override;
    void StartActions() override;
    void FinishActions() override;
    void FinishState() override;
    // The per-character "AttackTime" tweak of the template, else AttackTime.
    float GetAttackTime();
    virtual void EnableCameraShake();
    void Update() override;

  protected:
    void ShowDropAttackEffect(bool show);
};

}  // namespace Vorta
