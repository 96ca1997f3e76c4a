#include "game/aliens/VortaGameCharacter.h"

#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/core/ItemsManager.h"
#include "PlexaRunnerEngine/core/PlayerManager.h"
#include "PlexaRunnerEngine/data/PlayerCharacterLevelData.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaGameCharacter, "Vorta.VortaGameCharacter") {
    using Vorta::VortaGameCharacter;
    type.Field("DropAttackEffect", &VortaGameCharacter::DropAttackEffect);
    type.Field("Shiftcore", &VortaGameCharacter::Shiftcore);
}

namespace Vorta {

void VortaGameCharacter::Init() {
    GameCharacter::Init();
    CheckItemEquiped();
}

void VortaGameCharacter::CheckItemEquiped() {
    auto* players = PlexaRunnerEngine::GameManager::Instance()->PlayerManager();
    const auto entry = players ? players->GetPlayerCharacter(Id) : nullptr;
    if (!entry || !entry->Inventory || entry->Inventory->empty()) return;
    if (auto* items = PlexaRunnerEngine::ItemsManager::Instance())
        items->UseItem(entry->Inventory->front());
}

void VortaGameCharacter::ActiveDropAttackEffect(bool active) {
    if (DropAttackEffect) DropAttackEffect->SetActive(active);
}

}  // namespace Vorta
