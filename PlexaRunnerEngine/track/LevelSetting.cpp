/*
 * Converts a level setting between its scene components and its LevelSettingData record. Plain
 * values are copied, while conditions and regions go through the SerializableUtils list helpers,
 * which work on components. FromData hands those helpers the current component lists and stores
 * what they return.
 */
#include "PlexaRunnerEngine/track/LevelSetting.h"

#include "PlexaRunnerEngine/data/SerializableUtils.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::LevelSetting, "PlexaRunnerEngine.LevelSetting") {
    using PlexaRunnerEngine::LevelSetting;
    type.Field("Environment", &LevelSetting::Environment);
    type.Field("WinConditions", &LevelSetting::WinConditions);
    type.Field("LoseConditions", &LevelSetting::LoseConditions);
    type.Field("Regions", &LevelSetting::Regions);
    type.Field("RecomendedCharacters", &LevelSetting::RecomendedCharacters);
    type.Field("LevelMusicID", &LevelSetting::LevelMusicID);
}

namespace PlexaRunnerEngine {
namespace {

// A record list may be none, but DeserializeList is given a plain vector, so none is treated like
// an empty list.
template <class T>
std::vector<std::shared_ptr<T>> OrEmpty(
    const std::optional<std::vector<std::shared_ptr<T>>>& list) {
    return list.value_or(std::vector<std::shared_ptr<T>>{});
}

}  // namespace

std::shared_ptr<LevelSettingData> LevelSetting::ToData() const {
    auto data = CreateDataInstance();
    data->Environment = Environment;
    data->LevelMusicID = LevelMusicID;
    data->WinConditions = SerializableUtils::SerializeList<WinConditionData>(WinConditions);
    data->LoseConditions = SerializableUtils::SerializeList<LoseConditionData>(LoseConditions);
    data->Regions = SerializableUtils::SerializeList<ModuleFilterData>(Regions);
    // The component's list is a plain vector, so the record gets a present list even when it is
    // empty. A record that held none therefore comes back from FromData and ToData with an empty
    // list.
    data->RecomendedCharacters = RecomendedCharacters;
    return data;
}

void LevelSetting::FromData(const std::shared_ptr<LevelSettingData>& data) {
    if (!data) return;
    Environment = data->Environment;
    LevelMusicID = data->LevelMusicID;
    RecomendedCharacters = data->RecomendedCharacters.value_or(std::vector<std::string>{});
    // The existing components are passed in along with the parent transform, and the result
    // replaces the field.
    WinConditions = SerializableUtils::DeserializeList(OrEmpty(data->WinConditions), WinConditions,
                                                       transform(), "Win Condition ");
    LoseConditions = SerializableUtils::DeserializeList(
        OrEmpty(data->LoseConditions), LoseConditions, transform(), "Lose Condition ");
    Regions =
        SerializableUtils::DeserializeList(OrEmpty(data->Regions), Regions, transform(), "Region ");
}

std::shared_ptr<LevelSettingData> LevelSetting::CreateDataInstance() const {
    return std::make_shared<LevelSettingData>();
}

}  // namespace PlexaRunnerEngine
