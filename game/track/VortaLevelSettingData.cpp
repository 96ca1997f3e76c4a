#include "game/track/VortaLevelSettingData.h"

#include "game/track/VortaWinConditionData.h"

namespace Vorta {

std::shared_ptr<PlexaRunnerEngine::LevelSettingData>
VortaLevelSettingData::CreateDeserializeInstance() const {
    return std::make_shared<VortaLevelSettingData>();
}

VortaLevelSettingData::List<PlexaRunnerEngine::WinConditionData>
VortaLevelSettingData::DeserializeWinConditions(const nlohmann::json& map) const {
    return PlexaRunnerEngine::JsonUtils::DeserializeListParam<PlexaRunnerEngine::WinConditionData>(
        TAG_WIN_CONDS, map, VortaWinConditionData(), std::nullopt);
}

}  // namespace Vorta
