/*
 * Turns a stored map into a character record, orders records by id, finds a level by its number
 * and resolves the character's model. The model stays cached in prefab_ until UnloadPrefab drops
 * it.
 */
#include "PlexaRunnerEngine/characters/CharacterData.h"

#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "platform/core/Resources.h"

namespace PlexaRunnerEngine {

std::shared_ptr<CharacterData> CharacterData::Deserialize(const nlohmann::json& objectDict) const {
    return ReadRecord(JsonUtils::NonEmptyMapUnderTag(TAG_THIS, objectDict));
}

int CharacterData::CompareTo(const ISerializable* other) const {
    const auto* character = dynamic_cast<const CharacterData*>(other);
    if (!character || character->Id.empty()) return 1;
    if (Id.empty()) return -1;
    return Id.compare(character->Id);
}

std::shared_ptr<CharacterLevelData> CharacterData::GetLevelData(int level) const {
    if (!Levels) return nullptr;
    // Matches the record's own Level value, not its position in the list, and passes over empty
    // entries.
    for (const auto& record : *Levels)
        if (record && record->Level == level) return record;
    return nullptr;
}

GameCharacter* CharacterData::Prefab() {
    // A failed load leaves prefab_ empty, so the next call tries again.
    if (prefab_) return prefab_.Get();
    platform::GameObject* model =
        platform::Resources::LoadTemplate(std::string(GameCharacter::RES_PATH) + PrefabPath);
    prefab_ = model ? model->GetComponent<GameCharacter>() : nullptr;
    return prefab_.Get();
}

void CharacterData::UnloadPrefab() {
    prefab_.Reset();
}

}  // namespace PlexaRunnerEngine
