#pragma once

#include "PlexaRunnerEngine/enemies/EnemyGoBackState.h"
#include "platform/math/AnimationCurve.h"

namespace Vorta {

// The game's push-back: the enemy hurts what it runs into (its contact volume is shown only while
// it moves), takes the hero's hits without reacting, and is armed again to attack and rest when
// it stops.
class VortaEnemyGoBackState : public PlexaRunnerEngine::EnemyGoBackState {
    PLATFORM_TYPE(VortaEnemyGoBackState, PlexaRunnerEngine::EnemyGoBackState)

  public:
    // Carried by the templates for a height profile the push-back does not use.
    platform::AnimationCurve MoveCurve;
    float CurveHeight = 3.f;
    float CurrentTime = 0.f;

    void OnHitPlayer(bool /*applyPushIfPossible*/) override {}
    void StartActions() override;
    void FinishActions() override;

  private:
    void ShowEnviromentDetector(bool shown) const;
};

}  // namespace Vorta
