#pragma once

#include <vector>

#include "PlexaRunnerEngine/hero/RunPlayerState.h"
#include "platform/core/Transform.h"
#include "platform/math/MathTypes.h"

namespace PlexaRunnerEngine {
class DestructibleObject;
class ModuleObject;
}  // namespace PlexaRunnerEngine

namespace Vorta {

class VortaPlayerController;

// The game's run: restarts at the configured speed, keeps a flyer's height over holes, tests
// for ground with a short ray, and turns swipes and taps into attacks and the skill where the
// character and the enemies around allow.
class VortaRunPlayerState : public PlexaRunnerEngine::RunPlayerState {
    PLATFORM_TYPE(VortaRunPlayerState, PlexaRunnerEngine::RunPlayerState)

  public:
    // Per frame, not per second: keeps the hero pressed to the ground.
    float VerticalMovement = -0.05f;
    float CurrentVerticalMovement = -0.05f;
    float OffsetToNotifyDie = 0.1f;

    void OnJump() override;
    void OnRoll() override;
    void OnTap() override;
    void OnChangeLane(PlexaRunnerEngine::ChangeLaneDirection direction) override;
    void OnCollisionActionReturn(PlexaRunnerEngine::CollisionData& data) override;
    void PauseState(bool pause) override;
    void StartActions() override;
    void FinishActions() override;
    void FixedUpdate() override;
    void Update() override;
    virtual bool CanBreakBoxesBySide(
        const std::vector<PlexaRunnerEngine::DestructibleObject*>& objects);
    // A flying character is above a hole.
    virtual bool HoleBehindChecker();
    // No ground close enough below the hero.
    virtual bool IsMinSlopeToFall();
    // The hero's x lies strictly within one unit of the attack point's x.
    virtual bool CheckIfFrontEnemy(platform::Vector3 attackPoint);
    // The position's x is within 5 units of the hero's.
    virtual bool CheckIfEnemieIsSoFar(platform::Vector3 position);

  protected:
    VortaPlayerController* GameController() const;
    // Where the enemy attacks from: its attack point, else where it stands.
    static platform::Vector3 AttackPointOf(const PlexaRunnerEngine::ModuleObject* enemy);
    // The track object hit nearest to this state's object by a downward ray.
    PlexaRunnerEngine::ModuleObject* TrackObjectBelow(platform::Vector3 origin, float length) const;
    // The side attack towards a nearest enemy, or the plain lane change.
    void ChangeLaneOrAttack(PlexaRunnerEngine::ChangeLaneDirection direction);
};

}  // namespace Vorta
