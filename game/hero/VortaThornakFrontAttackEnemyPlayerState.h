#pragma once

#include "game/hero/VortaAttackEnemyPlayerState.h"
#include "platform/loop/Routine.h"

namespace Vorta {

// The plant alien's front strike: his tentacles show for the strike, and the camera shakes
// after a delay, or not at all when the strike ends first.
class VortaThornakFrontAttackEnemyPlayerState : public VortaAttackEnemyPlayerState {
    PLATFORM_TYPE(VortaThornakFrontAttackEnemyPlayerState, VortaAttackEnemyPlayerState)

  public:
    // Seconds.
    float DelayCameraShake = 0.f;

    void StartActions() override;
    void FinishActions() override;
    void FinishState() override;
    void EnableCameraShake() override;

  private:
    platform::Routine DelayedCameraShake(float delay);
    void ShowTentacles(bool show);
};

}  // namespace Vorta
