#include "game/enemies/VortaEnemyGoBackState.h"

#include "PlexaRunnerEngine/enemies/EnemyStateEnum.h"
#include "game/enemies/EnemyEnviromentCollisionDetector.h"
#include "game/enemies/VortaEnemyController.h"
#include "game/enemies/VortaEnemyDetectors.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/BoxCollider.h"

PLATFORM_REGISTER(Vorta::VortaEnemyGoBackState, "Vorta.VortaEnemyGoBackState") {
    using Vorta::VortaEnemyGoBackState;
    type.Field("MoveCurve", &VortaEnemyGoBackState::MoveCurve);
    type.Field("CurveHeight", &VortaEnemyGoBackState::CurveHeight);
    type.Field("CurrentTime", &VortaEnemyGoBackState::CurrentTime);
}

namespace Vorta {

void VortaEnemyGoBackState::StartActions() {
    EnemyGoBackState::StartActions();
    ShowEnviromentDetector(true);
}

void VortaEnemyGoBackState::FinishActions() {
    EnemyGoBackState::FinishActions();
    if (!EnemyController) return;
    // Its job ends with the push-back; left shown, its solid box, which no contact switches
    // off, would hold the hero in the lane for good.
    ShowEnviromentDetector(false);
    // The hero's contact may have switched it off while the enemy flew.
    if (auto* box = EnemyController->GetComponent<platform::BoxCollider>()) box->SetEnabled(true);
    using PlexaRunnerEngine::EnemyStateEnum;
    if (auto* detectors = EnemyController->GetComponent<VortaEnemyDetectors>())
        detectors->RestoreById({EnemyStateEnum::Attack, EnemyStateEnum::Idle});
}

void VortaEnemyGoBackState::ShowEnviromentDetector(bool shown) const {
    auto* enemy = dynamic_cast<VortaEnemyController*>(EnemyController.Get());
    if (enemy && enemy->EnviromentDetector)
        enemy->EnviromentDetector->gameObject()->SetActive(shown);
}

}  // namespace Vorta
