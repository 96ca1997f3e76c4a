#include "game/hero/VortaMultiLayerRunPlayerState.h"

#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/enemies/DestructibleObject.h"
#include "PlexaRunnerEngine/hero/CollisionData.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/track/ModuleObject.h"
#include "PlexaRunnerEngine/track/ModuleObjectConfig.h"
#include "PlexaRunnerEngine/track/ModuleObjectType.h"
#include "game/enemies/VortaBossEnemyController.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaMultiLayerRunPlayerState, "Vorta.VortaMultiLayerRunPlayerState") {
    using Vorta::VortaMultiLayerRunPlayerState;
    type.Field("SkillHurt", &VortaMultiLayerRunPlayerState::SkillHurt);
    type.Field("ForceUseCombineLayers", &VortaMultiLayerRunPlayerState::ForceUseCombineLayers);
}

namespace Vorta {

using PlexaRunnerEngine::ModuleObjectType;

bool VortaMultiLayerRunPlayerState::UsesSecondLayer() const {
    const auto* config = PlayerController ? PlayerController->Config.Get() : nullptr;
    return config && config->AttackConfig.CombileLayers && ForceUseCombineLayers;
}

void VortaMultiLayerRunPlayerState::StartActions() {
    VortaRunPlayerState::StartActions();
    if (UsesSecondLayer()) SetAnimatorLayerWeight(1, 1.f);
    previousSpeed = CurrentSpeed;
    if (PlayerController && PlayerController->Config)
        CurrentSpeed = PlayerController->Config->MoveConfig.MaxVelocity;
}

void VortaMultiLayerRunPlayerState::FinishActions() {
    VortaRunPlayerState::FinishActions();
    if (UsesSecondLayer()) SetAnimatorLayerWeight(1, 0.f);
    CurrentSpeed = previousSpeed;
}

void VortaMultiLayerRunPlayerState::OnHitModuleObject(PlexaRunnerEngine::CollisionData& data) {
    const auto* character = PlayerController ? PlayerController->CurrentCharacter.Get() : nullptr;
    if (!data.ModuleObject || (character && character->Id == "Mechlin")) {
        VortaRunPlayerState::OnHitModuleObject(data);
        return;
    }
    const auto* object = data.ModuleObject.Get();
    const auto type = object && object->Config ? ModuleObjectType(object->Config->ObjectType)
                                               : ModuleObjectType::None;
    if (type == ModuleObjectType::Enemy || type == ModuleObjectType::Obstacle) {
        if (PlayerController) PlayerController->Data.AttackPosition = false;
        auto* destructible = object->GetComponent<PlexaRunnerEngine::DestructibleObject>();
        if (!destructible) return;
        destructible->GetHurt(SkillHurt, true);
        ChangeState(VortaPlayerStateEnum::FrontHitAttack, true);
    } else if (type == ModuleObjectType::Boss) {
        if (auto* boss = object->gameObject()->GetComponentInParent<VortaBossEnemyController>())
            boss->ChangeState(BOSS_HURT_STATE);
    } else {
        VortaRunPlayerState::OnHitModuleObject(data);
    }
}

}  // namespace Vorta
