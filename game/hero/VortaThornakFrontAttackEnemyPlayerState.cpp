/*
 * Adds tentacles and a delayed camera shake to the inherited enemy strike. StartActions and
 * FinishActions form the pair that shows and hides the tentacles, each before the inherited part
 * runs. EnableCameraShake starts a routine that waits and then triggers the inherited shake.
 */
#include "game/hero/VortaThornakFrontAttackEnemyPlayerState.h"

#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "game/aliens/VortaThornakGameCharacter.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaThornakFrontAttackEnemyPlayerState,
                  "Vorta.VortaThornakFrontAttackEnemyPlayerState") {
    type.Field("DelayCameraShake",
               &Vorta::VortaThornakFrontAttackEnemyPlayerState::DelayCameraShake);
}

namespace Vorta {

void VortaThornakFrontAttackEnemyPlayerState::StartActions() {
    ShowTentacles(true);
    VortaAttackEnemyPlayerState::StartActions();
}

void VortaThornakFrontAttackEnemyPlayerState::FinishActions() {
    ShowTentacles(false);
    VortaAttackEnemyPlayerState::FinishActions();
}

void VortaThornakFrontAttackEnemyPlayerState::FinishState() {
    // The drop effect is switched off here only for a strike that stops movement.
    if (MustStopMovement) ShowDropAttackEffect(false);
    VortaAttackEnemyPlayerState::FinishState();
}

void VortaThornakFrontAttackEnemyPlayerState::EnableCameraShake() {
    StartRoutine(DelayedCameraShake(DelayCameraShake));
}

platform::Routine VortaThornakFrontAttackEnemyPlayerState::DelayedCameraShake(float delay) {
    co_await platform::WaitForSeconds{delay};
    // The qualified call matters: a plain EnableCameraShake() would come back to the override and
    // start another wait instead of shaking.
    VortaAttackEnemyPlayerState::EnableCameraShake();
}

void VortaThornakFrontAttackEnemyPlayerState::ShowTentacles(bool show) {
    auto* thornak =
        PlayerController
            ? dynamic_cast<VortaThornakGameCharacter*>(PlayerController->CurrentCharacter.Get())
            : nullptr;
    // Any other character, or none, has no tentacles to switch, so the strike goes on without
    // them.
    if (!thornak) return;
    if (show)
        thornak->ShowTentacles();
    else
        thornak->HideTentacles();
}

}  // namespace Vorta
