#pragma once

#include "PlexaRunnerEngine/hero/DieState.h"
#include "platform/loop/Event.h"

namespace Vorta {

// The game's death: the camera holds still, the hero drops after a moment until he meets a
// floor piece, and then the continue or the level-failed pop-up is offered.
class VortaDiePlayerState : public PlexaRunnerEngine::DieState {
    PLATFORM_TYPE(VortaDiePlayerState, PlexaRunnerEngine::DieState)

  public:
    static platform::Event<> OnPlayerDied;

    // Units per second.
    float DieFallSpeed = 8.f;
    float TimeToStartFalling = 0.5f;
    // Height above a floor piece's origin where the dropping hero comes to rest.
    float FloorYOffset = 0.7f;
    bool IsFalling = false;
    bool IsWaitingToFall = false;
    float CurrentTimeFromStart = 0.f;

    // A transformed hero loses the alien first and dies in his human form.
    void StartState() override;
    void NotificateDie() override;
    void StartActions() override;
    void FinishActions() override;
    void OnHitFloor(PlexaRunnerEngine::CollisionData& data) override;
    void Update() override;
};

}  // namespace Vorta
