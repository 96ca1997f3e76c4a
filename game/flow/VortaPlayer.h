#pragma once

#include <memory>

#include "PlexaRunnerEngine/data/Player.h"
#include "game/progression/PlayerShiftcore.h"

namespace Vorta {

// The game's player record as authored on the seed template: the framework's, plus the wrist
// device's progress.
class VortaPlayer : public PlexaRunnerEngine::Player {
    PLATFORM_TYPE(VortaPlayer, PlexaRunnerEngine::Player)

  public:
    // None when the template has no device.
    std::shared_ptr<PlayerShiftcore> Shiftcore;

    std::shared_ptr<PlexaRunnerEngine::PlayerData> ToData() const override;
    void FromData(const std::shared_ptr<PlexaRunnerEngine::PlayerData>& data) override;
    std::shared_ptr<PlexaRunnerEngine::PlayerData> CreateDataInstance() const override;
};

}  // namespace Vorta
