#pragma once

#include "PlexaRunnerEngine/hero/JumpChangeLanePlayerState.h"
#include "platform/core/Ref.h"

namespace Vorta {

class VortaEnemyDetector;

// The game's jump with a lane change: it ends once the hero is on the new lane and has climbed
// what was left of the jump it interrupted; a swipe the other way may become a side attack.
class VortaJumpChangeLanePlayerState : public PlexaRunnerEngine::JumpChangeLanePlayerState {
    PLATFORM_TYPE(VortaJumpChangeLanePlayerState, PlexaRunnerEngine::JumpChangeLanePlayerState)

  public:
    platform::Ref<VortaEnemyDetector> EnemyDetector;
    // Rise per frame, not per second.
    float JumpSpeed = 0.05f;

    virtual void ChangeLane(PlexaRunnerEngine::ChangeLaneDirection direction);
    void OnChangeLane(PlexaRunnerEngine::ChangeLaneDirection direction) override;
    void StartActions() override;

  protected:
    bool HasEnded(float y) const override;
    void End() override;
    float Rise() const override { return JumpSpeed; }

  private:
    // The hero's height when this state started.
    float startHeight_ = 0.f;
};

}  // namespace Vorta
