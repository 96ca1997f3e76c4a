#pragma once

#include "PlexaRunnerEngine/hero/FallPlayerState.h"

namespace PlexaRunnerEngine {

// Drops the hero at a constant speed until he lands.
class FastFallPlayerState : public FallPlayerState {
    PLATFORM_TYPE(FastFallPlayerState, FallPlayerState)

  public:
    // Units per second.
    float FastFallSpeed = 0.f;

    void Update() override;
    void StartActions() override;
    void FinishActions() override { FallPlayerState::FinishActions(); }
};

}  // namespace PlexaRunnerEngine
