#pragma once

#include <memory>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/data/ISerializableComponent.h"
#include "PlexaRunnerEngine/data/PlayerBoosterData.h"
#include "platform/core/Behaviour.h"

namespace PlexaRunnerEngine {

// A booster entry of the player record as authored on the seed template.
class PlayerBooster : public platform::Behaviour, public ISerializableComponent<PlayerBoosterData> {
    PLATFORM_TYPE(PlayerBooster, platform::Behaviour)

  public:
    std::string Id;
    int Amount = 0;

    std::shared_ptr<PlayerBoosterData> ToData() const override;
    void FromData(const std::shared_ptr<PlayerBoosterData>& data) override;
    std::shared_ptr<PlayerBoosterData> CreateDataInstance() const override {
        return std::make_shared<PlayerBoosterData>();
    }
};

}  // namespace PlexaRunnerEngine
