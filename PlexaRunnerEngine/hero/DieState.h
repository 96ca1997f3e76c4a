#pragma once

#include "PlexaRunnerEngine/hero/PlayerState.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace PlexaRunnerEngine {

class FollowTarget;

// The hero's death: he stops, the camera pulls back and shakes, and after a delay the run is
// left. Gestures and contacts do nothing.
class DieState : public PlayerState {
    PLATFORM_TYPE(DieState, PlayerState)

  public:
    static constexpr const char* LEAVE_SCENE = "SelectHUDScene";

    // Seconds from the start to NotificateDie.
    float NotifDieTimeOffset = 1.f;
    platform::Ref<platform::GameObject> HitParticle;

    void Update() override;
    virtual void NotificateDie();
    void OnJump() override {}
    void OnRoll() override {}
    void OnTap() override {}
    void OnDoubleTap() override {}
    void OnChangeLane(ChangeLaneDirection /*direction*/) override {}
    void OnHitModuleObject(CollisionData& /*data*/) override {}
    void OnCollisionActionNone(CollisionData& /*data*/) override {}
    void OnCollisionActionRun(CollisionData& /*data*/) override {}
    void OnCollisionActionBlock(CollisionData& /*data*/) override {}
    void OnCollisionActionHurt(CollisionData& /*data*/) override {}
    void OnCollisionActionReturn(CollisionData& /*data*/) override {}
    void OnHitCollectible(CollisionData& /*data*/) override {}
    void OnHitFloor(CollisionData& /*data*/) override {}
    void OnHitProjectile(CollisionData& /*data*/) override {}
    void OnHitTrigger(CollisionData& /*data*/) override {}
    void OnHitTutorial(CollisionData& /*data*/) override {}
    void StartActions() override;
    void FinishActions() override { PlayerState::FinishActions(); }

  protected:
    // The main camera's follow component, or none.
    static FollowTarget* CameraFollow();
};

}  // namespace PlexaRunnerEngine
