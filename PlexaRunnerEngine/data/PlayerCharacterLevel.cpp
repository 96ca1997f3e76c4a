/*
 * Copies a character's progress between its component and its record, and registers the
 * component's four fields by name.
 */
#include "PlexaRunnerEngine/data/PlayerCharacterLevel.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::PlayerCharacterLevel,
                  "PlexaRunnerEngine.PlayerCharacterLevel") {
    using PlexaRunnerEngine::PlayerCharacterLevel;
    type.Field("CharacterId", &PlayerCharacterLevel::CharacterId);
    type.Field("Level", &PlayerCharacterLevel::Level);
    type.Field("Exp", &PlayerCharacterLevel::Exp);
    type.Field("Inventory", &PlayerCharacterLevel::Inventory);
}

namespace PlexaRunnerEngine {

std::shared_ptr<PlayerCharacterLevelData> PlayerCharacterLevel::ToData() const {
    auto data = CreateDataInstance();
    data->CharacterId = CharacterId;
    data->Level = Level;
    data->Exp = Exp;
    // The record's list is optional, but this sets it even when empty, so it is never none here.
    data->Inventory = Inventory;
    return data;
}

void PlayerCharacterLevel::FromData(const std::shared_ptr<PlayerCharacterLevelData>& data) {
    if (!data) return;
    CharacterId = data->CharacterId;
    Level = data->Level;
    Exp = data->Exp;
    // A record read without the key has no list; it becomes an empty one, replacing any items the
    // component held.
    Inventory = data->Inventory.value_or(std::vector<std::string>{});
}

}  // namespace PlexaRunnerEngine
