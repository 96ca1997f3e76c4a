/*
 * Passes the item's percentage to the playing character's special skill. Ending the effect
 * destroys the item's object and makes no call to take the change back.
 */
#include "game/flow/AttackCollectibleItem.h"

#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/characters/GameCharacterSkill.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::AttackCollectibleItem, "Vorta.AttackCollectibleItem") {}

namespace Vorta {

void AttackCollectibleItem::UseItem() {
    PlexaRunnerEngine::GameCharacter* character = PlayingCharacter();
    // Without a record, a character or a special skill, the item does nothing.
    if (Data && character && character->SpecialSkill)
        character->SpecialSkill->SetFreezeTime(Data->Percentage);
}

void AttackCollectibleItem::DisableItemEffect() {
    platform::Object::Destroy(gameObject());
}

}  // namespace Vorta
