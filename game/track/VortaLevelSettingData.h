#pragma once

#include <memory>
#include <string>

#include "PlexaRunnerEngine/track/LevelSettingData.h"

namespace Vorta {

// The game's level setting: win conditions are read as the game's own records.
class VortaLevelSettingData : public PlexaRunnerEngine::LevelSettingData {
  public:
    std::shared_ptr<PlexaRunnerEngine::LevelSettingData> CreateDeserializeInstance() const override;
    List<PlexaRunnerEngine::WinConditionData> DeserializeWinConditions(
        const nlohmann::json& map) const override;
};

}  // namespace Vorta
