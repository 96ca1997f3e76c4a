#include "game/track/VortaLevelData.h"

#include "game/track/VortaLevelSettingData.h"

namespace Vorta {

std::shared_ptr<PlexaRunnerEngine::LevelData> VortaLevelData::CreateDeserializeInstance() const {
    return std::make_shared<VortaLevelData>();
}

std::shared_ptr<PlexaRunnerEngine::LevelSettingData> VortaLevelData::DeserializeLevelSetting(
    const nlohmann::json& map) const {
    const VortaLevelSettingData reader;
    return PlexaRunnerEngine::JsonUtils::DeserializeSerializableParam<
        PlexaRunnerEngine::LevelSettingData>(TAG_LEVEL_SETTING, map, &reader, nullptr);
}

}  // namespace Vorta
