#include "game/hero/VortaPlayerController.h"

#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/core/GameObjectUtils.h"
#include "game/hero/VortaEnemyDetector.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaPlayerController, "Vorta.VortaPlayerController") {
    using Vorta::VortaPlayerController;
    type.Field("StepsEffect", &VortaPlayerController::StepsEffect);
    type.Field("EnemyDetector", &VortaPlayerController::EnemyDetector);
    type.Field("MinSlopeToFall", &VortaPlayerController::MinSlopeToFall);
}

namespace Vorta {

void VortaPlayerController::EnableShadow(bool enable) {
    auto* character = CurrentCharacter ? CurrentCharacter.Get() : MainCharacter.Get();
    if (character && character->Shadow) character->Shadow->SetActive(enable);
}

VortaEnemyDetector* VortaPlayerController::GetEnemyDetector() {
    if (!EnemyDetector)
        EnemyDetector =
            PlexaRunnerEngine::GameObjectUtils::GetComponentInHierarchy<VortaEnemyDetector>(
                gameObject(), true, true);
    return EnemyDetector.Get();
}

}  // namespace Vorta
