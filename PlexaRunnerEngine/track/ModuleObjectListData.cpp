#include "PlexaRunnerEngine/track/ModuleObjectListData.h"

namespace PlexaRunnerEngine {

std::shared_ptr<ModuleObjectListData> ModuleObjectListData::Deserialize(
    const nlohmann::json& objectDict) const {
    auto records = JsonUtils::DeserializeListRecord<ModuleObjectData>(TAG_THIS, objectDict,
                                                                      ModuleObjectData());
    if (!records) return nullptr;
    auto list = std::make_shared<ModuleObjectListData>();
    list->ModuleObjects = std::move(*records);
    return list;
}

std::string ModuleObjectListData::Serialize(const ModuleObjectListData* objectToSerialize) const {
    if (!objectToSerialize) return {};
    return JsonUtils::SerializeListRecord(TAG_THIS, objectToSerialize->ModuleObjects);
}

}  // namespace PlexaRunnerEngine
