#include "PlexaRunnerEngine/characters/CharacterData.h"

namespace PlexaRunnerEngine {

std::shared_ptr<CharacterData> CharacterData::Deserialize(const nlohmann::json& objectDict) const {
    if (!objectDict.is_object() || objectDict.empty()) return nullptr;
    const nlohmann::json& map = JsonUtils::MapUnderTag(TAG_THIS, objectDict);
    auto text = [&map](std::string_view key) {
        return JsonUtils::DeserializeStringParam(key, map, std::string()).value_or("");
    };
    auto character = std::make_shared<CharacterData>();
    character->Id = text(TAG_ID);
    character->Name = text(TAG_NAME);
    character->PrefabPath = text(TAG_PREFAB_PATH);
    character->Levels =
        JsonUtils::DeserializeListParam(TAG_LEVELS, map, CharacterLevelData(), std::nullopt);
    return character;
}

std::string CharacterData::Serialize(const CharacterData* objectToSerialize) const {
    if (!objectToSerialize) return {};
    const CharacterData& character = *objectToSerialize;
    return JsonUtils::CloseRecord(
        JsonUtils::SerializeStringParam(TAG_ID, character.Id, true) +
        JsonUtils::SerializeStringParam(TAG_NAME, character.Name, true) +
        JsonUtils::SerializeStringParam(TAG_PREFAB_PATH, character.PrefabPath, true) +
        JsonUtils::SerializeListParam(TAG_LEVELS, character.Levels, true));
}

}  // namespace PlexaRunnerEngine
