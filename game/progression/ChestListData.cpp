#include "game/progression/ChestListData.h"

namespace Vorta {

using PlexaRunnerEngine::JsonUtils;

std::shared_ptr<ChestListData> ChestListData::Deserialize(const nlohmann::json& objectDict) const {
    auto chests = JsonUtils::DeserializeListRecord(TAG_THIS, objectDict, ChestData());
    if (!chests) return nullptr;
    auto list = std::make_shared<ChestListData>();
    list->Chests = std::move(*chests);
    return list;
}

std::string ChestListData::Serialize(const ChestListData* objectToSerialize) const {
    if (!objectToSerialize) return {};
    return JsonUtils::SerializeListRecord(TAG_THIS, objectToSerialize->Chests);
}

}  // namespace Vorta
