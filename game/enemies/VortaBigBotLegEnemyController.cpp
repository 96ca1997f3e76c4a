/*
 * Ties a leg to the hero's death and the run's continue, and holds the parts that its states show,
 * move and hide. A death sets isKadeDead and triggers the leave animation; a continue waits
 * CONTINUE_DELAY and then resets the leg through OnContinue. The two subscriptions last only while
 * the leg is enabled.
 */
#include "game/enemies/VortaBigBotLegEnemyController.h"

#include "PlexaRunnerEngine/enemies/EnemyDetectors.h"
#include "PlexaRunnerEngine/enemies/EnemyStateEnum.h"
#include "game/hero/VortaDiePlayerState.h"
#include "game/ui/hud/UI_ContinueGameController.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaBigBotLegEnemyController, "Vorta.VortaBigBotLegEnemyController") {
    using Vorta::VortaBigBotLegEnemyController;
    type.Field("LegShadow", &VortaBigBotLegEnemyController::LegShadow);
    type.Field("Leg", &VortaBigBotLegEnemyController::Leg);
    type.Field("SandMesh", &VortaBigBotLegEnemyController::SandMesh);
    type.Field("SandFx", &VortaBigBotLegEnemyController::SandFx);
    type.Method("OnContinue", &VortaBigBotLegEnemyController::OnContinue);
}

namespace Vorta {

void VortaBigBotLegEnemyController::OnEnable() {
    VortaEnemyController::OnEnable();
    VortaDiePlayerState::OnPlayerDied.Subscribe(
        this, &VortaBigBotLegEnemyController::VortaDiePlayerState_OnPlayerDied);
    UI_ContinueGameController::OnContinueGame.Subscribe(
        this, &VortaBigBotLegEnemyController::VortaDiePlayerState_OnContinueGame);
}

void VortaBigBotLegEnemyController::OnDisable() {
    VortaEnemyController::OnDisable();
    VortaDiePlayerState::OnPlayerDied.Unsubscribe(
        this, &VortaBigBotLegEnemyController::VortaDiePlayerState_OnPlayerDied);
    UI_ContinueGameController::OnContinueGame.Unsubscribe(
        this, &VortaBigBotLegEnemyController::VortaDiePlayerState_OnContinueGame);
}

void VortaBigBotLegEnemyController::VortaDiePlayerState_OnPlayerDied() {
    isKadeDead = true;
    if (Animator) Animator->SetTrigger(LEAVE_TRIGGER);
}

void VortaBigBotLegEnemyController::VortaDiePlayerState_OnContinueGame() {
    // The method is called by its name as text, so this string and the one registered above must
    // change together.
    Invoke("OnContinue", CONTINUE_DELAY);
}

void VortaBigBotLegEnemyController::OnContinue() {
    // A continue with no death since the last reset leaves the leg in its current state.
    if (!isKadeDead) return;
    // The idle state is what hides the leg, shadow and sand again.
    ChangeState(int(PlexaRunnerEngine::EnemyStateEnum::Idle), true);
    for (auto* detectors : GetComponentsInChildren<PlexaRunnerEngine::EnemyDetectors>(true))
        for (auto& entry : detectors->DetectorsData) entry.IsActive = true;
    isKadeDead = false;
}

void VortaBigBotLegEnemyController::ThrowSand() {
    if (!SandMesh || !SandFx) return;
    // The mesh is switched on before the effect plays; the idle state hides the mesh again.
    SandMesh->SetActive(true);
    SandFx->Play();
}

}  // namespace Vorta
