#pragma once

#include <memory>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/data/ISerializableComponent.h"
#include "PlexaRunnerEngine/data/PlayerLevelData.h"
#include "platform/core/Behaviour.h"

namespace PlexaRunnerEngine {

// A level result of the player record as authored on the seed template; the flags of the win
// conditions are not authored.
class PlayerLevel : public platform::Behaviour, public ISerializableComponent<PlayerLevelData> {
    PLATFORM_TYPE(PlayerLevel, platform::Behaviour)

  public:
    std::string Id;
    float Score = 0.f;
    int Stars = 0;
    int TimesPlayed = 0;

    std::shared_ptr<PlayerLevelData> ToData() const override;
    void FromData(const std::shared_ptr<PlayerLevelData>& data) override;
    std::shared_ptr<PlayerLevelData> CreateDataInstance() const override {
        return std::make_shared<PlayerLevelData>();
    }
};

}  // namespace PlexaRunnerEngine
