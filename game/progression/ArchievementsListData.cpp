#include "game/progression/ArchievementsListData.h"

namespace Vorta {

using PlexaRunnerEngine::JsonUtils;

std::shared_ptr<ArchievementsListData> ArchievementsListData::Deserialize(
    const nlohmann::json& objectDict) const {
    auto records = JsonUtils::DeserializeListRecord(TAG_THIS, objectDict, ArchievementsData());
    if (!records) return nullptr;
    auto list = std::make_shared<ArchievementsListData>();
    list->Archievements = std::move(*records);
    return list;
}

std::string ArchievementsListData::Serialize(const ArchievementsListData* objectToSerialize) const {
    if (!objectToSerialize) return {};
    return JsonUtils::SerializeListRecord(TAG_THIS, objectToSerialize->Archievements);
}

}  // namespace Vorta
