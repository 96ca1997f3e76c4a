#include "PlexaRunnerEngine/track/ModuleListData.h"

namespace PlexaRunnerEngine {

std::shared_ptr<ModuleListData> ModuleListData::Deserialize(
    const nlohmann::json& objectDict) const {
    if (!objectDict.is_object() || objectDict.empty()) return nullptr;
    const nlohmann::json& map = JsonUtils::MapUnderTag(TAG_THIS, objectDict);
    const nlohmann::json* array = JsonUtils::FindValue(TAG_THIS, map);
    if (!array || !array->is_array() || array->empty()) return nullptr;
    auto list = std::make_shared<ModuleListData>();
    const ModuleData reader;
    for (const auto& element : *array) {
        const nlohmann::json* id =
            element.is_object() ? JsonUtils::FindValue(ModuleData::TAG_ID, element) : nullptr;
        if (id && !id->is_string()) continue;
        if (auto module = reader.Deserialize(element)) list->Modules.Set(module->Id, module);
    }
    return list;
}

std::string ModuleListData::Serialize(const ModuleListData* objectToSerialize) const {
    if (!objectToSerialize) return {};
    return JsonUtils::SerializeListRecord(TAG_THIS, objectToSerialize->Modules);
}

}  // namespace PlexaRunnerEngine
