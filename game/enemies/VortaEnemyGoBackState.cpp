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
    auto* enemy = dynamic_cast<VortaEnemyController*>(EnemyController.Get());
    if (enemy && enemy->EnviromentDetector)
        enemy->EnviromentDetector->gameObject()->SetActive(true);
}

void VortaEnemyGoBackState::FinishActions() {
    EnemyGoBackState::FinishActions();
    if (!EnemyController) return;
    // The hero's contact may have switched it off while the enemy flew.
    if (auto* box = EnemyController->GetComponent<platform::BoxCollider>()) box->SetEnabled(true);
    using PlexaRunnerEngine::EnemyStateEnum;
    if (auto* detectors = EnemyController->GetComponent<VortaEnemyDetectors>())
        detectors->RestoreById({EnemyStateEnum::Attack, EnemyStateEnum::Idle});
}

}  // namespace Vorta
