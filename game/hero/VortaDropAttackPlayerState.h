#pragma once

#include "PlexaRunnerEngine/hero/DropPlayerState.h"
#include "platform/core/Ref.h"
#include "platform/math/MathTypes.h"

namespace PlexaRunnerEngine {
class DestructibleObject;
}

namespace Vorta {

class VortaEnemyDetector;

// The drop attack: the hero drops onto the attack point of the nearest enemy below, staying in
// his lane. Its hit hurts what the attack was handed and what it touched and the drop strike
// follows; a character that avoids attacks bounces off instead. Once at the point with nothing
// touched, or without an enemy, it drops like the plain drop.
class VortaDropAttackPlayerState : public PlexaRunnerEngine::DropPlayerState {
    PLATFORM_TYPE(VortaDropAttackPlayerState, PlexaRunnerEngine::DropPlayerState)

  public:
    platform::Ref<VortaEnemyDetector> EnemyDetector;
    platform::Vector3 TargetPosition{0.f};
    bool IgnoreTargetPosition = false;

    void Update() override;
    virtual void AttackAffectedEnemies(PlexaRunnerEngine::CollisionData& data);
    virtual bool CanBreakBoxesBySide(PlexaRunnerEngine::DestructibleObject* object);
    void OnHitModuleObject(PlexaRunnerEngine::CollisionData& data) override;
    void StartActions() override;
    void FinishActions() override;

  private:
    void AimAtNearestEnemy();
};

}  // namespace Vorta
