#pragma once

#include "PlexaRunnerEngine/hero/DoubleJumpState.h"
#include "platform/core/Ref.h"

namespace Vorta {

class VortaEnemyDetector;

// The game's double jump: a swipe down becomes a drop or a drop attack, a free sideways swipe
// a jump to the next lane or a side attack; the character shows its double-jump effects.
class VortaDoubleJumpPlayerState : public PlexaRunnerEngine::DoubleJumpState {
    PLATFORM_TYPE(VortaDoubleJumpPlayerState, PlexaRunnerEngine::DoubleJumpState)

  public:
    platform::Ref<VortaEnemyDetector> EnemyDetector;

    void OnChangeLane(PlexaRunnerEngine::ChangeLaneDirection direction) override;
    void OnJump() override {}
    void OnRoll() override;
    void OnTap() override {}
    void StartActions() override;
    void FinishState() override;
};

}  // namespace Vorta
