#include "game/hero/VortaPlayerController.h"

#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/core/GameObjectUtils.h"
#include "PlexaRunnerEngine/hero/CollisionReceiver.h"
#include "PlexaRunnerEngine/hero/CollisionReceiverType.h"
#include "PlexaRunnerEngine/track/TriggerModuleObject.h"
#include "game/hero/VortaEnemyDetector.h"
#include "game/track/GateModuleObject.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaPlayerController, "Vorta.VortaPlayerController") {
    using Vorta::VortaPlayerController;
    type.Field("StepsEffect", &VortaPlayerController::StepsEffect);
    type.Field("EnemyDetector", &VortaPlayerController::EnemyDetector);
    type.Field("MinSlopeToFall", &VortaPlayerController::MinSlopeToFall);
    type.Field("RestoreInputsWhenUnpaused", &VortaPlayerController::RestoreInputsWhenUnpaused);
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

void VortaPlayerController::CollisionBehaviour(int receiverType,
                                               const platform::ControllerColliderHit& hit) {
    if (platform::GameObject* touched = hit.gameObject())
        if (auto* gate = touched->GetComponent<GateModuleObject>(); gate && gate->ApplyAction())
            return;
    PlayerController::CollisionBehaviour(receiverType, hit);
}

void VortaPlayerController::CollisionTriggerBehaviour(
    int receiverType, PlexaRunnerEngine::CollisionReceiver* receiver) {
    if (receiverType == int(PlexaRunnerEngine::CollisionReceiverType::Trigger) && receiver)
        if (auto* trigger =
                receiver->gameObject()->GetComponent<PlexaRunnerEngine::TriggerModuleObject>())
            trigger->LaunchTrigger();
    PlayerController::CollisionTriggerBehaviour(receiverType, receiver);
}

}  // namespace Vorta
