/*
 * Finds an item's catalogue record and hands the item to the playing character, which is told when
 * its effect starts and ends. Init looks the record up before UseItem, so an override of UseItem
 * can already read Data. DisableItemEffect closes the cycle.
 */
#include "PlexaRunnerEngine/characters/GameItem.h"

#include "PlexaRunnerEngine/characters/CharacterManager.h"
#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/core/ItemsManager.h"
#include "PlexaRunnerEngine/data/PlayerCharacterLevelData.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::GameItem, "PlexaRunnerEngine.GameItem") {
    type.Field("Id", &PlexaRunnerEngine::GameItem::Id);
}

namespace PlexaRunnerEngine {

void GameItem::Init() {
    ItemsManager* items = ItemsManager::Instance();
    Data = items ? items->GetItem(Id) : nullptr;
    UseItem();
}

void GameItem::UseItem() {
    if (GameCharacter* character = PlayingCharacter()) character->StartItemEffect(this);
}

void GameItem::DisableItemEffect() {
    // The character is told before the object is destroyed, while the item is still intact; the
    // object goes even when no character is playing.
    if (GameCharacter* character = PlayingCharacter()) character->EndItemEffect(this);
    platform::Object::Destroy(gameObject());
}

GameCharacter* GameItem::PlayingCharacter() {
    CharacterManager* characters = CharacterManager::Instance();
    return characters ? characters->GameCharacterInstance() : nullptr;
}

GameCharacter* GameItem::CharacterAtRequiredLevel() const {
    GameCharacter* character = PlayingCharacter();
    if (!Data || !character || !character->PlayerCharacterLevelData) return nullptr;
    // An equal level is enough: a required level of 3 admits 3 and refuses 2.
    return character->PlayerCharacterLevelData->Level >= Data->RequiredLevel ? character : nullptr;
}

}  // namespace PlexaRunnerEngine
