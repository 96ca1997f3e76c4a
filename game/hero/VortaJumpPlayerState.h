#pragma once

#include "PlexaRunnerEngine/hero/JumpPlayerState.h"
#include "platform/core/Ref.h"
#include "platform/loop/Event.h"

namespace Vorta {

class VortaEnemyDetector;

// The game's jump: attacks on enemies above, below and beside from the air, the skill tap and
// the flyer's fly jump.
class VortaJumpPlayerState : public PlexaRunnerEngine::JumpPlayerState {
    PLATFORM_TYPE(VortaJumpPlayerState, PlexaRunnerEngine::JumpPlayerState)

  public:
    static platform::Event<> OnJumpStarted;

    platform::Ref<VortaEnemyDetector> EnemyDetector;

    void StartState() override;
    void OnChangeLane(PlexaRunnerEngine::ChangeLaneDirection direction) override;
    void OnJump() override;
    void OnRoll() override;
    void OnTap() override;
    void StartActions() override;
};

}  // namespace Vorta
