#include "PlexaRunnerEngine/track/LevelSettingData.h"

#include "PlexaRunnerEngine/core/Debug.h"

namespace PlexaRunnerEngine {
namespace {

template <class T>
bool IsMissingOrEmpty(const std::optional<std::vector<T>>& list) {
    return !list || list->empty();
}

}  // namespace

std::shared_ptr<LevelSettingData> LevelSettingData::Deserialize(
    const nlohmann::json& objectDict) const {
    const nlohmann::json* map = JsonUtils::PlainRecordMap(TAG_THIS, objectDict);
    if (!map) return nullptr;
    auto setting = CreateDeserializeInstance();
    setting->Environment = JsonUtils::DeserializeStringParam(TAG_ENV, *map, "").value_or("");
    setting->WinConditions = DeserializeWinConditions(*map);
    setting->LoseConditions = JsonUtils::DeserializeListParam<LoseConditionData>(
        TAG_LOSE_CONDS, *map, LoseConditionData(), std::nullopt);
    setting->Regions = JsonUtils::DeserializeListParam<ModuleFilterData>(
        TAG_REGIONS, *map, ModuleFilterData(), std::nullopt);
    setting->RecomendedCharacters =
        JsonUtils::DeserializeStringListParam(TAG_CHARACTERS, *map, std::nullopt);
    setting->LevelMusicID = JsonUtils::DeserializeStringParam(TAG_MUSIC, *map, "").value_or("");
    return setting;
}

std::string LevelSettingData::Serialize(const LevelSettingData* objectToSerialize) const {
    if (!objectToSerialize) return {};
    const LevelSettingData& s = *objectToSerialize;
    std::string fields =
        JsonUtils::SerializeStringParam(TAG_ENV, s.Environment, true) + SerializeWinConditions(&s);
    if (!IsMissingOrEmpty(s.LoseConditions))
        fields += JsonUtils::SerializeListParam(TAG_LOSE_CONDS, s.LoseConditions, true);
    if (!IsMissingOrEmpty(s.Regions))
        fields += JsonUtils::SerializeListParam(TAG_REGIONS, s.Regions, true);
    if (!IsMissingOrEmpty(s.RecomendedCharacters))
        fields += JsonUtils::SerializeStringListParam(TAG_CHARACTERS, s.RecomendedCharacters, true);
    fields += JsonUtils::SerializeStringParam(TAG_MUSIC, s.LevelMusicID, true);
    return JsonUtils::CloseRecord(fields);
}

bool LevelSettingData::Validate(const std::string& key) const {
    const std::string prefix = "[LevelSetting] Level " + key;
    bool valid = true;
    auto check = [&](bool fails, const char* problem) {
        if (!fails) return;
        Debug::LogWarning(prefix + problem);
        valid = false;
    };
    check(Environment.empty(), ": Environment or its Id is null");
    check(IsMissingOrEmpty(WinConditions), ": WinConditions list is null or empty");
    check(IsMissingOrEmpty(LoseConditions), ": LoseConditions list is null or empty");
    check(IsMissingOrEmpty(Regions), ": Regions list is null or empty");
    return valid;
}

std::shared_ptr<LevelSettingData> LevelSettingData::CreateDeserializeInstance() const {
    return std::make_shared<LevelSettingData>();
}

LevelSettingData::List<WinConditionData> LevelSettingData::DeserializeWinConditions(
    const nlohmann::json& map) const {
    return JsonUtils::DeserializeListParam<WinConditionData>(TAG_WIN_CONDS, map, WinConditionData(),
                                                             std::nullopt);
}

std::string LevelSettingData::SerializeWinConditions(const LevelSettingData* record) const {
    if (!record || IsMissingOrEmpty(record->WinConditions)) return {};
    return JsonUtils::SerializeListParam(TAG_WIN_CONDS, record->WinConditions, true);
}

}  // namespace PlexaRunnerEngine
