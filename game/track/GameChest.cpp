/*
 * Keeps a chest's picture and collider switched together and turns the hero's touch into a pickup.
 * A touch runs the base class's handling first, then Collect, which raises the chest's id, plays
 * the sound, runs the base pickup and destroys the object last.
 */
#include "game/track/GameChest.h"

#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/core/SoundManager.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::GameChest, "Vorta.GameChest") {
    using Vorta::GameChest;
    type.Field("Id", &GameChest::Id);
    type.Field("GateId", &GameChest::GateId);
    type.Field("ChestCategory", &GameChest::ChestCategory);
    type.Field("IsMandatory", &GameChest::IsMandatory);
    type.Field("Chest", &GameChest::Chest);
    type.Field("IsVisible", &GameChest::IsVisible);
}

namespace Vorta {

void GameChest::ShowChest(bool show) {
    // Stored so that a Start running after this call repeats the same state instead of undoing it.
    IsVisible = show;
    if (Collider) Collider->SetEnabled(show);
    if (Chest) Chest->SetActive(show);
}

void GameChest::Collide(platform::Collider* collider) {
    VortaCollectible::Collide(collider);
    Collect();
}

void GameChest::Collect() {
    RaiseOnCollect(Id);
    if (CollectSound) {
        PlexaRunnerEngine::GameManager* game = PlexaRunnerEngine::GameManager::Instance();
        if (auto* sound = game ? game->SoundManager() : nullptr)
            sound->PlaySound(CollectSound.Get());
    }
    VortaCollectible::Collect();
    platform::Object::Destroy(gameObject());
}

}  // namespace Vorta
