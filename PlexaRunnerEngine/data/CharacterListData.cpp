#include "PlexaRunnerEngine/data/CharacterListData.h"

namespace PlexaRunnerEngine {

std::shared_ptr<CharacterListData> CharacterListData::Deserialize(
    const nlohmann::json& objectDict) const {
    auto characters = JsonUtils::DeserializeListRecord(TAG_THIS, objectDict, CharacterData());
    if (!characters) return nullptr;
    auto list = std::make_shared<CharacterListData>();
    list->Characters = std::move(*characters);
    return list;
}

std::string CharacterListData::Serialize(const CharacterListData* objectToSerialize) const {
    if (!objectToSerialize) return {};
    return JsonUtils::SerializeListRecord(TAG_THIS, objectToSerialize->Characters);
}

}  // namespace PlexaRunnerEngine
