#include "PlexaRunnerEngine/data/BoosterListData.h"

namespace PlexaRunnerEngine {

std::shared_ptr<BoosterListData> BoosterListData::Deserialize(
    const nlohmann::json& objectDict) const {
    auto records = JsonUtils::DeserializeListRecord(TAG_THIS, objectDict, BoosterData());
    if (!records) return nullptr;
    auto list = std::make_shared<BoosterListData>();
    list->Boosters = std::move(*records);
    return list;
}

std::string BoosterListData::Serialize(const BoosterListData* objectToSerialize) const {
    if (!objectToSerialize) return {};
    return JsonUtils::SerializeListRecord(TAG_THIS, objectToSerialize->Boosters);
}

}  // namespace PlexaRunnerEngine
