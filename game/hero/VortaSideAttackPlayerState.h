#pragma once

#include <string>

#include "game/hero/VortaChangeLanePlayerState.h"
#include "platform/math/MathTypes.h"

namespace PlexaRunnerEngine {
class DestructibleObject;
}

namespace Vorta {

// The side attack: a lane change at the attack speed aimed at the nearest enemy beside the
// hero, at most one lane away. Its hit hurts what the attack was handed and what it touched,
// breaks a box or sends the sorcerer boss into his hurt state, and a strike follows; a
// character that avoids attacks passes the enemy and hops instead.
class VortaSideAttackPlayerState : public VortaChangeLanePlayerState {
    PLATFORM_TYPE(VortaSideAttackPlayerState, VortaChangeLanePlayerState)

  public:
    // Zero until an enemy is found.
    platform::Vector3 TargetPosition{0.f};
    // With the configuration's CombileLayers: the animator's upper layer at full weight.
    bool MustCombineLayer = true;
    std::string TrailName = "attack_trail";
    // No enemy was found: the attack moves like a plain lane change.
    bool IgnoreTargetPosition = false;

    // Every swipe is queued, in either direction.
    void OnChangeLane(PlexaRunnerEngine::ChangeLaneDirection direction) override;
    void OnHitModuleObject(PlexaRunnerEngine::CollisionData& data) override;
    void StartActions() override;
    void FinishState() override;
    void FinishActions() override;
    void ApplyTransitionOnFinish() override;
    void Update() override;
    // The attack may run through the air.
    void FixedUpdate() override {}
    virtual void AttackModuleObject(PlexaRunnerEngine::CollisionData& data);
    virtual void AttackAffectedEnemies(PlexaRunnerEngine::CollisionData& data);
    virtual bool CanBreakBoxesBySide(PlexaRunnerEngine::DestructibleObject* object);

  private:
    void AimAtNearestEnemy();
    void AvoidModuleObject(PlexaRunnerEngine::CollisionData& data);
    int StrikeId() const;
};

}  // namespace Vorta
