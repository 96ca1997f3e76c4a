#pragma once

#include <memory>

#include "PlexaRunnerEngine/track/LevelListData.h"

namespace Vorta {

// The game's level catalogue: its levels carry the game's settings and win conditions.
class VortaLevelListData : public PlexaRunnerEngine::LevelListData {
  public:
    std::shared_ptr<PlexaRunnerEngine::LevelListData> CreateLevelListDataInstance() const override;
    const PlexaRunnerEngine::LevelData& LevelReader() const override;
};

}  // namespace Vorta
