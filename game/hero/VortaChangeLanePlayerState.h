#pragma once

#include "PlexaRunnerEngine/hero/ChangeLanePlayerState.h"
#include "PlexaRunnerEngine/hero/EnemyLocation.h"
#include "platform/core/Ref.h"

namespace Vorta {

class VortaEnemyDetector;
class VortaPlayerController;

// The game's lane change: a swipe towards a blocked side ends it, every other swipe is queued
// (the last one wins, nothing reverses mid-way), and on arrival the queued move may become an
// attack on an enemy beside, above or ahead of the hero.
class VortaChangeLanePlayerState : public PlexaRunnerEngine::ChangeLanePlayerState {
    PLATFORM_TYPE(VortaChangeLanePlayerState, PlexaRunnerEngine::ChangeLanePlayerState)

  public:
    platform::Ref<VortaEnemyDetector> EnemyDetector;

    void StartState() override;
    void OnChangeLane(PlexaRunnerEngine::ChangeLaneDirection direction) override;
    void OnTap() override {}
    void ApplyTransitionOnFinish() override;
    void StartActions() override;
    virtual void ChangeLane(PlexaRunnerEngine::ChangeLaneDirection direction);

  private:
    VortaPlayerController* GameController() const;
    bool HasEnemyAt(PlexaRunnerEngine::EnemyLocation location) const;
};

}  // namespace Vorta
