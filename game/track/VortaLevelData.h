#pragma once

#include <memory>

#include "PlexaRunnerEngine/track/LevelData.h"

namespace Vorta {

// Reads a level's setting as the game's setting record.
class VortaLevelData : public PlexaRunnerEngine::LevelData {
  public:
    std::shared_ptr<PlexaRunnerEngine::LevelData> CreateDeserializeInstance() const override;
    const PlexaRunnerEngine::LevelSettingData& SettingReader() const override;
};

}  // namespace Vorta
