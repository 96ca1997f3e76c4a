#pragma once

#include "PlexaRunnerEngine/hero/WallRunPlayerState.h"
#include "platform/core/Ref.h"
#include "platform/loop/Event.h"

namespace Vorta {

class VortaEnemyDetector;

// The game's wall run: the hero climbs to the run height of the wall he touches instead of
// following the rise curve, track objects neither block nor hurt him on the wall, and he loses
// the wall once his last move touches anything but the wall alone. Swipes attack enemies on
// either side; a swipe away crosses to an opposite wall within reach, else falls off. The
// forward distance run on the wall is announced as the state finishes.
class VortaWallRunPlayerState : public PlexaRunnerEngine::WallRunPlayerState {
    PLATFORM_TYPE(VortaWallRunPlayerState, PlexaRunnerEngine::WallRunPlayerState)

  public:
    static platform::Event<float> OnWallRunEnd;

    float MaxDistanceBetweenWalls = 7.f;

    platform::Ref<VortaEnemyDetector> EnemyDetector;
    // The height to climb to; 0 until a wall-run object is touched.
    float HeightWallPosition = 0.f;
    float InitPlayerZPos = 0.f;

    void OnJump() override;
    void OnRoll() override;
    void OnTap() override {}
    void OnChangeLane(PlexaRunnerEngine::ChangeLaneDirection direction) override;
    void OnHitModuleObject(PlexaRunnerEngine::CollisionData& data) override;
    void StartActions() override;
    void FinishState() override;
    // Crosses to the opposite wall when there is one within reach, else falls off.
    virtual void OnWallChangeLane(PlexaRunnerEngine::ChangeLaneDirection direction);
    // The first thing a ray of MaxDistanceBetweenWalls towards the world's left (Left) or
    // right meets is a wall-run track object.
    virtual bool CheckWallOnDirection(PlexaRunnerEngine::ChangeLaneDirection direction);

  protected:
    float VerticalStep(float dt) override;
    bool LostWall(platform::CollisionFlags flags) const override {
        return flags != platform::CollisionFlags::Sides;
    }
};

}  // namespace Vorta
