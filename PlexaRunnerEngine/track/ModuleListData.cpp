/*
 * Reads the stored module catalogue into a list keyed by module id; a missing record map gives
 * null, while a bad entry costs just that entry.
 */
#include "PlexaRunnerEngine/track/ModuleListData.h"

namespace PlexaRunnerEngine {

std::shared_ptr<ModuleListData> ModuleListData::Deserialize(
    const nlohmann::json& objectDict) const {
    const nlohmann::json* map = JsonUtils::ListRecordMap(TAG_THIS, objectDict);
    if (!map) return nullptr;
    auto list = std::make_shared<ModuleListData>();
    const ModuleData reader;
    for (const auto& element : *JsonUtils::FindValue(TAG_THIS, *map)) {
        const nlohmann::json* id = JsonUtils::FindValue(ModuleData::TAG_ID, element);
        // An entry with no id at all still reaches the reader.
        if (id && !id->is_string()) continue;
        if (auto module = reader.Deserialize(element)) list->Modules.Set(module->Id, module);
    }
    return list;
}

}  // namespace PlexaRunnerEngine
