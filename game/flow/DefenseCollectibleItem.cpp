#include "game/flow/DefenseCollectibleItem.h"

#include "game/flow/VortaCharacterManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::DefenseCollectibleItem, "Vorta.DefenseCollectibleItem") {}

namespace Vorta {

// The character manager takes the bonus back when the hero returns to his human form.
void DefenseCollectibleItem::UseItem() {
    VortaCharacterManager* characters = VortaCharacterManager::Instance();
    if (Data && characters) characters->AddDefensePointsToCharacter(Data->Quantity);
}

void DefenseCollectibleItem::DisableItemEffect() {
    platform::Object::Destroy(gameObject());
}

}  // namespace Vorta
