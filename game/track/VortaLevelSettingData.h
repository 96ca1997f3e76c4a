#pragma once

#include <memory>

#include "PlexaRunnerEngine/track/LevelSettingData.h"

namespace Vorta {

// The game's level setting: win conditions are read as the game's own records.
class VortaLevelSettingData : public PlexaRunnerEngine::LevelSettingData {
  public:
    std::shared_ptr<PlexaRunnerEngine::LevelSettingData> CreateDeserializeInstance() const override;
    const PlexaRunnerEngine::WinConditionData& WinConditionReader() const override;
};

}  // namespace Vorta
