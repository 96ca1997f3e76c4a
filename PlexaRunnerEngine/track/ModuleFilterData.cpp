#include "PlexaRunnerEngine/track/ModuleFilterData.h"

namespace PlexaRunnerEngine {

std::shared_ptr<ModuleFilterData> ModuleFilterData::Deserialize(
    const nlohmann::json& objectDict) const {
    const nlohmann::json* map = JsonUtils::PlainRecordMap(TAG_THIS, objectDict);
    if (!map) return nullptr;
    auto filter = std::make_shared<ModuleFilterData>();
    filter->ModuleSetting = JsonUtils::DeserializeSerializableParam<ModuleSettingData>(
        TAG_MODULE_SETTING, *map, nullptr, filter->ModuleSetting);
    filter->Repetitions = JsonUtils::DeserializeIntParam(TAG_REPETITIONS, *map, 0);
    filter->FixedModulesList =
        JsonUtils::DeserializeStringListParam(TAG_FIXED_MODULES, *map, std::nullopt)
            .value_or(std::vector<std::string>{});
    filter->OnlyOneFixedModule =
        JsonUtils::DeserializeBoolParam(TAG_ONLY_ONE_FIXED_MODULE, *map, false);
    filter->RandomFixedModules =
        JsonUtils::DeserializeBoolParam(TAG_RANDOM_FIXED_MODULES, *map, false);
    filter->AlternativePaths =
        JsonUtils::DeserializeListParam<ModuleFilterData>(TAG_ALT_PATHS, *map, *this, std::nullopt)
            .value_or(std::vector<std::shared_ptr<ModuleFilterData>>{});
    return filter;
}

std::string ModuleFilterData::Serialize(const ModuleFilterData* objectToSerialize) const {
    if (!objectToSerialize) return {};
    const ModuleFilterData& f = *objectToSerialize;
    std::string fields =
        JsonUtils::SerializeSerializableParam(TAG_MODULE_SETTING, f.ModuleSetting, true) +
        JsonUtils::SerializeIntParam(TAG_REPETITIONS, f.Repetitions, true);
    if (!f.FixedModulesList.empty())
        fields += JsonUtils::SerializeStringListParam(TAG_FIXED_MODULES, f.FixedModulesList, true);
    fields += JsonUtils::SerializeBoolParam(TAG_ONLY_ONE_FIXED_MODULE, f.OnlyOneFixedModule, true) +
              JsonUtils::SerializeBoolParam(TAG_RANDOM_FIXED_MODULES, f.RandomFixedModules, true);
    if (!f.AlternativePaths.empty())
        fields += JsonUtils::SerializeListParam(TAG_ALT_PATHS, f.AlternativePaths, true);
    return JsonUtils::CloseRecord(fields);
}

}  // namespace PlexaRunnerEngine
